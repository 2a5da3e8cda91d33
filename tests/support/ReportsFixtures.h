#pragma once

// A reports backend whose answers a test gives by hand, with the poll tick the test fires,
// the streams a reports helper reads of its siblings, the presets and answers the report
// tests share, and the report pages opened on them: through the registry (the presets and a
// report), or on a reports bloc of their own (the parameter bar, the query form).

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/reports/ReportsBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "clients/StorageClient.h"
#include "clients/VevazizArar.h"
#include "core/rx/Scheduler.h"
#include "pages/reports/ChoiceListPage.h"
#include "pages/reports/PresetsGridWidget.h"
#include "pages/reports/ReportColumnSearch.h"
#include "pages/reports/ReportPageBlocs.h"
#include "pages/reports/ReportParameterBar.h"
#include "pages/reports/ReportQueryForm.h"
#include "pages/reports/ReportsPage.h"
#include "pages/reports/ReportsPages.h"
#include "pages/reports/RequestContainer.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/RequestChip.h"
#include "utils/Logger.h"

namespace olp::test {

// A backend whose answers the test gives by hand, and a tick the test fires.
struct FakeReports {
    struct Call {
        std::optional<ReportGenerateData> data;
        std::optional<QString> jobId;
        rx::Promise<report_generator::GenerateResponse> answer;
    };
    std::deque<Call> calls;
    std::function<void()> tick;
    int ticksStarted = 0;
    std::vector<reports::FilterPreset> saved;
    std::optional<std::vector<int>> saveAnswer = std::vector<int>{41};
    bool deleteAnswer = true;
    int reloads = 0;
    rx::BehaviorSubject<SharedList<reports::FilterPreset>> presets;
    rx::BehaviorSubject<std::optional<SharedList<reports::ReportModel>>> models;

    ReportsBackend backend()
    {
        ReportsBackend b;
        b.presets = [this]() -> rx::Stream<SharedList<reports::FilterPreset>> { return presets; };
        b.reportModels = [this]() -> rx::Stream<std::optional<SharedList<reports::ReportModel>>> { return models; };
        b.generate = [this](const std::optional<ReportGenerateData>& data, const std::optional<QString>& jobId) {
            calls.push_back(Call{data, jobId, {}});
            return calls.back().answer.future();
        };
        b.savePreset = [this](const reports::FilterPreset& p) {
            saved.push_back(p);
            return rx::Future<std::optional<std::vector<int>>>::ready(saveAnswer);
        };
        b.deletePreset = [this](int) { return rx::Future<bool>::ready(deleteAnswer); };
        b.reloadPresets = [this]() { ++reloads; };
        b.loadSnapshots = [](int) {
            return rx::Future<UpsertResponse<std::vector<reports::ReportSnapshot>>>::ready(
                UpsertResponse<std::vector<reports::ReportSnapshot>>::ok(std::vector<reports::ReportSnapshot>{}));
        };
        b.saveSnapshot = [](int, const QString&, const std::optional<QString>&) {
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.userId = []() { return 9; };
        b.now = []() { return QDateTime(QDate(2026, 12, 9), QTime(10, 0)); };
        b.ticks.start = [this](std::chrono::milliseconds, std::function<void()> f) -> ReportTicks::Handle {
            ++ticksStarted;
            tick = f;
            auto* self = this;
            // Dropping the handle takes the tick away.
            return std::shared_ptr<void>(new int(0), [self](int* p) {
                delete p;
                self->tick = nullptr;
            });
        };
        return b;
    }

    void answer(std::size_t index, report_generator::GenerateResponse response)
    {
        calls.at(index).answer.resolve(response);
        rx::Scheduler::flush();
    }
};

// The streams a reports helper reads of the query, the preset and the result, as its
// siblings would give them; a test adds to them by hand and listeners get the values at once.
struct FakeReportStreams {
    rx::BehaviorSubject<ReportData> data;
    rx::BehaviorSubject<std::vector<UIReportFilter>> filters;
    rx::BehaviorSubject<std::vector<UIReportGroup>> groups;
    rx::BehaviorSubject<std::vector<UIReportView>> view;
    rx::BehaviorSubject<std::vector<UIReportOrder>> order;
    rx::BehaviorSubject<int> limit;
    rx::BehaviorSubject<DateRangeType> dateRangeType;
    rx::BehaviorSubject<std::optional<UIDateRange>> dateRange;
    rx::BehaviorSubject<QString> presetName;
    rx::BehaviorSubject<int> presetId;
    rx::BehaviorSubject<ReportRows> result;
    rx::BehaviorSubject<QString> searchTitle;
    rx::BehaviorSubject<QString> searchTerm;
    rx::BehaviorSubject<QStringList> groupTitles;
};

inline report_generator::GenerateResponse inProgress(const char* job)
{
    report_generator::GenerateResponse r;
    r.set_status(report_generator::IN_PROGRESS);
    r.set_job_id(job);
    return r;
}

inline report_generator::GenerateResponse done(int rows)
{
    report_generator::GenerateResponse r;
    r.set_status(report_generator::DONE);
    auto* report = r.mutable_report();
    for (int i = 0; i < rows; ++i) {
        auto& f = *report->add_values()->mutable_fields();
        f["routes.code"].set_string_value(i % 2 ? "R2" : "R1");
        f["visits.total"].set_number_value(100.0 * i);
    }
    return r;
}

// Rows of one cell per column: "routes.code" R1, R2, … and "visits.total" of type cents.
inline ReportRows salesRows(int n)
{
    auto rows = std::make_shared<std::vector<UIReportStruct>>();
    for (int i = 0; i < n; ++i) {
        UIReportStruct row;
        row.fields.insert(QStringLiteral("routes.code"), Value{QStringLiteral("R") + QString::number(i + 1), QStringLiteral("string"), std::nullopt});
        row.fields.insert(QStringLiteral("visits.total"), Value{QString::number(i) + QStringLiteral(".00"), QStringLiteral("cents"), std::nullopt});
        rows->push_back(std::move(row));
    }
    return rows;
}

inline ReportPreset salesPreset(int limit = 5)
{
    ReportPreset p;
    p.id = 3;
    p.name = QStringLiteral("Sales");
    p.reportType = QStringLiteral("sales");
    UIReportView code;
    code.fieldName = QStringLiteral("Route Code");
    code.grpcName = QStringLiteral("routes.code");
    code.type = QStringLiteral("string");
    UIReportView total;
    total.fieldName = QStringLiteral("Visit Total");
    total.grpcName = QStringLiteral("visits.total");
    total.type = QStringLiteral("cents");
    total.op = Operator{QStringLiteral("Sum"), 5};
    p.views = {code, total};
    p.dateRangeType = DateRangeType::current_week;
    p.limit = limit;
    return p;
}

// The report models the fake answers with: one "sales" source dated by range.
inline SharedList<reports::ReportModel> salesModels()
{
    reports::ReportModel model;
    model.set_name("Sales by Point of Sale");
    model.set_report_type("sales");
    model.set_date_type("range");
    auto* table = model.add_tables();
    table->set_name("Route");
    table->set_db_table_name("routes");
    auto* f = table->add_fields();
    f->set_name("Code");
    f->set_db_table_name("routes");
    f->set_db_field_name("code");
    f->set_field_type("string");
    auto* g = table->add_fields();
    g->set_name("Entity");
    g->set_db_table_name("routes");
    g->set_db_field_name("entity");
    g->set_field_type("entity");
    return std::make_shared<const std::vector<Shared<reports::ReportModel>>>(
        std::vector<Shared<reports::ReportModel>>{std::make_shared<reports::ReportModel>(model)});
}

// ---- The pages ---------------------------------------------------------------------------

// The registry's blocs of the report pages, as the family's registration hands them.
inline ReportPageBlocs reportPageBlocs()
{
    const auto& r = blocProvider();
    return ReportPageBlocs{r.reports(), r.settings(), r.commissionsSubsidies(), r.taxes(), r.visits()};
}

// The same with a reports bloc of the test's own.
inline ReportPageBlocs reportPageBlocs(std::shared_ptr<ReportsBloc> reports)
{
    auto blocs = reportPageBlocs();
    blocs.reports = std::move(reports);
    return blocs;
}

// A saved report of the account list: used `uses` times, last on `lastUse` ("" never).
inline reports::FilterPreset savedPresetMessage(int id, const char* name, bool global, bool special, int uses, const char* lastUse,
                                           const char* description = "")
{
    reports::FilterPreset m;
    m.set_id(id);
    m.set_global(global);
    m.set_special(special);
    m.set_number_of_use(uses);
    m.set_date_of_last_use(lastUse);
    m.set_description(description);
    m.set_query(QStringLiteral(R"({"name":"%1","report_type":"sales","filters":[],"views":[]})").arg(QString::fromUtf8(name)).toStdString());
    return m;
}

// The report pages through the registry, over the fake reports backend answering with the
// sales models and four saved reports (global "beta", special "Alpha", unused "alpha2", the
// account's own "Mine"), signed in as an admin of account "ACME", with the reports family
// registered; the window is 1280 wide. A test calls setUp and tearDown from its own.
struct ReportPagesFixture {
    void setUp()
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        deps.reportsBackend = [this]() { return fake.backend(); };
        BlocProvider::resetForTests(deps);
        StorageClient().setKey(QStringLiteral("accountCode"), QStringLiteral("ACME"));
        resetPageRegistrationsForTests();
        registerReportsPages();
        fake.models.add(salesModels());
        std::vector<Shared<reports::FilterPreset>> list;
        for (const auto& m : {savedPresetMessage(1, "beta", true, false, 3, "2026-12-01", "Weekly sales per route"),
                              savedPresetMessage(2, "Alpha", true, true, 3, ""),
                              savedPresetMessage(3, "alpha2", true, false, 0, "2026-12-01"),
                              savedPresetMessage(4, "Mine", false, false, 5, "2026-12-02", "   ")})
            list.push_back(std::make_shared<reports::FilterPreset>(m));
        fake.presets.add(std::make_shared<const std::vector<Shared<reports::FilterPreset>>>(list));
        VevazizArar::instance().setUser(sessionUser({UserRoles::admin}));
        nav.resize(1280, 800);
    }
    void tearDown()
    {
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    void settle()
    {
        rx::Scheduler::flush();
        QApplication::processEvents();
        rx::Scheduler::flush();
        QApplication::processEvents();
    }

    // The report page of the preset, selected in the registry's reports bloc.
    ReportsPage* openReport(const ReportPreset& preset)
    {
        auto p = std::make_shared<ReportPreset>(preset);
        blocProvider().reports()->selectReportPreset(*p);
        auto* page = new ReportsPage(reportPageBlocs(), false, p);
        nav.push(page);
        nav.show();
        settle();
        return page;
    }

    // The names of the grid's cards, in order.
    QStringList names(PresetsGridWidget* grid)
    {
        QStringList out;
        for (auto* label : grid->findChildren<QLabel*>(QStringLiteral("presetName")))
            out << label->text();
        return out;
    }

    TestPlatformScope scope;
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    FakeReports fake;
    Navigator nav;
};

// A parameter filter "<field> equal to", on the field's address.
inline UIReportFilter reportParameter(const char* field, const char* grpc)
{
    UIReportFilter f;
    f.fieldName = QString::fromLatin1(field);
    f.grpcName = QString::fromLatin1(grpc);
    f.op = Operator{QStringLiteral("Equal to"), 5};
    f.asParameter = true;
    return f;
}

// The parameter bar over the column search on a page 1000 wide, on a reports bloc of their
// own; the registry gives the other blocs. A test calls setUp and tearDown from its own.
struct ReportParameterBarFixture {
    void setUp()
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        bloc = std::make_shared<ReportsBloc>(fake.backend());
        nav.resize(1000, 700);
        page = new QWidget();
        auto* column = new QVBoxLayout(page);
        bar = new ReportParameterBar(reportPageBlocs(bloc), nullptr, page);
        search = new ReportColumnSearch(bloc, page);
        column->addWidget(bar);
        column->addWidget(search);
        column->addStretch(1);
        nav.push(page);
        nav.show();
        settle();
    }
    void tearDown()
    {
        Ridozudo::instance().cachesForTests().account.forget();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            rx::Scheduler::flush();
            QApplication::processEvents();
        }
    }
    // The labels of the bar's chips, in order.
    QStringList labels()
    {
        QStringList out;
        for (auto* chip : bar->chips())
            out << chip->label();
        return out;
    }

    TestPlatformScope scope;
    FakeReports fake;
    std::shared_ptr<ReportsBloc> bloc;
    Navigator nav;
    QWidget* page = nullptr;
    ReportParameterBar* bar = nullptr;
    ReportColumnSearch* search = nullptr;
};

inline reports::FieldModel* addReportField(reports::TableModel* table, const char* name, const char* db, const char* type)
{
    auto* f = table->add_fields();
    f->set_name(name);
    f->set_db_table_name(table->db_table_name());
    f->set_db_field_name(db);
    f->set_field_type(type);
    return f;
}

// One "sales" source with a point-of-sale table of every kind of field.
inline SharedList<reports::ReportModel> designerModels()
{
    reports::ReportModel model;
    model.set_name("Sales");
    model.set_report_type("sales");
    model.set_date_type("range");
    auto* table = model.add_tables();
    table->set_name("Point of sale");
    table->set_db_table_name("points_of_sale");
    addReportField(table, "Id", "id", "number");
    addReportField(table, "Name", "name", "string");
    addReportField(table, "Amount", "amount", "money");
    addReportField(table, "Opened", "opened", "datetime");
    addReportField(table, "Tags", "tags", "tags");
    return std::make_shared<const std::vector<Shared<reports::ReportModel>>>(
        std::vector<Shared<reports::ReportModel>>{std::make_shared<reports::ReportModel>(model)});
}

// The report designer's query form ("Weekly") on a reports bloc of its own with the designer
// models' sales data chosen, its clock at March 12, 2024, 9:00, in a window 1100 wide; the
// registry gives the tag categories. A test calls setUp and tearDown from its own.
struct ReportDesignerFixture {
    void setUp()
    {
        setConsoleEnabled(false);
        // The tag pickers follow the client's account through the registry's settings bloc:
        // one built in an earlier session no longer listens, so this test builds its own.
        BlocProvider::resetForTests();
        fake.models.add(designerModels());
        bloc = std::make_shared<ReportsBloc>(fake.backend());
        settle();
        bloc->query().selectReportModel(QStringLiteral("sales"));
        settle();
        nav.resize(1100, 900);
        form = new ReportQueryForm(bloc, blocProvider().settings(), QStringLiteral("Weekly"));
        form->setClock([]() { return QDateTime(QDate(2024, 3, 12), QTime(9, 0)); });
        nav.push(form);
        nav.show();
        settle();
    }
    void tearDown()
    {
        // The tag pickers read the registry's settings bloc, which follows the client's account.
        Ridozudo::instance().cachesForTests().account.forget();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            rx::Scheduler::flush();
            QApplication::processEvents();
        }
    }

    RequestContainer* section(ReportQueryForm::Section s) { return form->section(s); }

    QStringList labels(ReportQueryForm::Section s)
    {
        QStringList out;
        for (auto* chip : section(s)->chips())
            out << static_cast<RequestChip*>(chip)->label();
        return out;
    }

    // The top page of the section's open popover.
    QWidget* popoverTop(ReportQueryForm::Section s)
    {
        const auto& popover = section(s)->popover();
        return popover && popover->isOpen() && popover->navigator() ? popover->navigator()->top() : nullptr;
    }

    // Opens the section's popover and taps the rows with these texts, page after page.
    void pick(ReportQueryForm::Section s, const QStringList& rows)
    {
        ASSERT_NE(section(s)->addButton(), nullptr);
        section(s)->addButton()->click();
        settle();
        const auto popover = *section(s)->popover();
        for (const auto& row : rows) {
            auto* page = dynamic_cast<ChoiceListPage*>(popover.navigator()->top());
            ASSERT_NE(page, nullptr) << row.toStdString();
            ASSERT_TRUE(page->tapText(row)) << row.toStdString() << " in " << page->texts().join(',').toStdString();
            settle();
            if (!popover.isOpen())
                return;
        }
    }

    TestPlatformScope scope;
    FakeReports fake;
    std::shared_ptr<ReportsBloc> bloc;
    Navigator nav;
    ReportQueryForm* form = nullptr;
};

} // namespace olp::test
