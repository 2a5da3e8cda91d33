/*
 * Builds the popover pages through which a report's columns, groupings, totals, order, filters and
 * data source are chosen. Most pickers share one path: a list of tables opens the fields of a
 * table, and the chosen field either goes to the bloc at once or pushes a further page for a
 * category, unit, direction or value. The functions here return builders, so nothing is shown
 * until the popover calls one. Each builder and callback captures the bloc, the settings and the
 * tables by value, since they run after the function that made them has returned. The final
 * callback sends the change to the bloc and normally closes the popover.
 */
#include "pages/reports/ReportPickers.h"

#include "blocs/reports/ReportsBloc.h"
#include "blocs/settings/SettingsBloc.h"
#include "pages/reports/BoolRequestPage.h"
#include "pages/reports/ChoiceListPage.h"
#include "pages/reports/DateGroupByRequestPage.h"
#include "pages/reports/DateRequestPage.h"
#include "pages/reports/FieldsList.h"
#include "pages/reports/NumberRequestPage.h"
#include "pages/reports/OperatorsList.h"
#include "pages/reports/StringRequestPage.h"
#include "pages/reports/TagsRequestPage.h"
#include "ui/reports/DesignerRules.h"

namespace olp::reportpickers {

namespace {

using FieldAction = std::function<void(const PopoverContext&, const UIReportDataItem&, const UIReportTableField&)>;

// Row numbers double as table indexes, so the tables come first and in order. With three tables
// they are rows 0 to 2, and the notes row, if asked for, is row 3.
std::vector<ChoiceListPage::Row> tableRows(const std::vector<UIReportDataItem>& tables, bool notesRow)
{
    std::vector<ChoiceListPage::Row> rows;
    for (const auto& table : tables)
        rows.push_back({table.name, QStringLiteral("▤"), {}});
    if (notesRow)
        rows.push_back({QStringLiteral("Notes"), QStringLiteral("✎"), {}});
    return rows;
}

// The tables page: a table opens its fields; a field runs the picker's rule. `extra` runs
// for a row past the tables (the View picker's "Notes").
PopoverBuilder tablesPicker(const QString& title, std::vector<UIReportDataItem> tables, FieldAction onField,
                            std::function<void(const PopoverContext&)> extra = {})
{
    // The builder keeps its own tables and passes copies on to the page's callback, so it can be
    // called more than once.
    return [title, tables = std::move(tables), onField = std::move(onField), extra = std::move(extra)](const PopoverContext& popover) -> QWidget* {
        return new ChoiceListPage(title, tableRows(tables, static_cast<bool>(extra)), [popover, tables, onField, extra](int row) {
            // The only row past the tables is the extra one, and it exists only when extra is set.
            if (row >= static_cast<int>(tables.size())) {
                if (extra)
                    extra(popover);
                return;
            }
            const auto& table = tables[static_cast<std::size_t>(row)];
            // The popover context travels with the callback, so the field's rule can push another
            // page or close the popover.
            popover.push(new FieldsList(table, [popover, table, onField](const UIReportTableField& field) { onField(popover, table, field); }));
        });
    };
}

// The tag categories of the field's table, following the bloc's latest map.
class TagCategoriesPage : public ChoiceListPage {
public:
    // The row callback is handed to the base class before categories_ is constructed; that works
    // because it reads the list only when a row is chosen.
    TagCategoriesPage(const std::shared_ptr<SettingsBloc>& settings, std::function<void(const QString&)> onCategory)
        : ChoiceListPage(QString(), {}, [this, onCategory = std::move(onCategory)](int row) {
              if (row >= 0 && row < categories_.size())
                  onCategory(categories_[row]);
          })
    {
        settings->tagCategories().combinedModelTags().listen(this, [this](const std::optional<modeltags::CategoryTags>& map) {
            // Names and rows are rebuilt together from the same map, so a row number always
            // indexes the matching category. Without a map both end up empty.
            categories_.clear();
            std::vector<Row> rows;
            if (map)
                for (const auto& [category, values] : *map) {
                    categories_ << category;
                    rows.push_back({category, {}, {}});
                }
            setRows(rows);
        });
    }

private:
    QStringList categories_;
};

void pushTagCategories(const PopoverContext& popover, const std::shared_ptr<SettingsBloc>& settings, const UIReportTableField& field,
                       std::function<void(const QString&)> onCategory)
{
    // The categories stream follows the selected model, so the field's table is selected before
    // the page starts listening.
    settings->tagCategories().selectModel(field.dbTableName);
    popover.push(new TagCategoriesPage(settings, std::move(onCategory)));
}

void pushChoices(const PopoverContext& popover, const std::vector<Operator>& choices, std::function<void(const Operator&)> onChoice)
{
    popover.push(new OperatorsList(choices, std::move(onChoice)));
}

} // namespace

// Adds a column to the view. A tags field asks for a category first, a field with aggregations
// asks for one of them, and any other field is added straight away.
PopoverBuilder view(const ReportPickerInputs& in)
{
    auto bloc = in.bloc;
    auto settings = in.settings;
    FieldAction onField = [bloc, settings](const PopoverContext& popover, const UIReportDataItem& table, const UIReportTableField& field) {
        // Shared by the three branches below, so each way of choosing a column ends by adding it
        // and closing the popover.
        auto add = [bloc, popover](const UIReportView& v) {
            bloc->query().addViewItem(v);
            popover.close();
        };
        if (field.type == QLatin1String("tags")) {
            pushTagCategories(popover, settings, field, [add, table, field](const QString& category) {
                // The category serves both as the operator's name and as the column's category.
                add(designer::viewColumn(table, field, Operator{category, 0}, category));
            });
            return;
        }
        const auto choices = designer::aggregationsFor(field.type);
        // With nothing to choose between, an empty operator page is skipped and the column is
        // added with the operator "None".
        if (choices.empty()) {
            add(designer::viewColumn(table, field, Operator{QStringLiteral("None"), 0}));
            return;
        }
        pushChoices(popover, choices, [add, table, field](const Operator& op) { add(designer::viewColumn(table, field, op)); });
    };
    std::function<void(const PopoverContext&)> notes;
    // Left empty when the tables don't call for it; tablesPicker() then shows no "Notes" row.
    if (designer::offersNotesRow(in.tables))
        notes = [bloc](const PopoverContext& popover) {
            // Notes are switched on as a layout setting rather than added as a view item.
            bloc->layout().setNotesColumn(true);
            popover.close();
        };
    return tablesPicker(QStringLiteral("View"), in.tables, std::move(onField), std::move(notes));
}

// Adds a grouping whose last argument depends on the field type: the chosen unit's name for a
// date, the category for tags, and an empty string for everything else.
PopoverBuilder grouping(const ReportPickerInputs& in)
{
    auto bloc = in.bloc;
    auto settings = in.settings;
    return tablesPicker(QStringLiteral("Grouped by"), in.tables,
                        [bloc, settings](const PopoverContext& popover, const UIReportDataItem& table, const UIReportTableField& field) {
                            if (field.type == QLatin1String("datetime")) {
                                // The page also reports a text and a second string, but a grouping
                                // needs only the unit.
                                popover.push(new DateGroupByRequestPage(
                                    field.name, [bloc, popover, table, field](const Operator& unit, const std::optional<QString>&, const QString&) {
                                        bloc->query().addGroupByItem(designer::grouping(table, field, unit.name));
                                        popover.close();
                                    }));
                                return;
                            }
                            if (field.type == QLatin1String("tags")) {
                                // Only the categories page closes: the popover stays on the fields.
                                pushTagCategories(popover, settings, field, [bloc, popover, table, field](const QString& category) {
                                    bloc->query().addGroupByItem(designer::grouping(table, field, category));
                                    popover.pop();
                                });
                                return;
                            }
                            bloc->query().addGroupByItem(designer::grouping(table, field, QString()));
                            popover.close();
                        });
}

// Adds a column group title, which belongs to the layout and not to the query. The candidates are
// worked out from the tables and views as they are when this is called, so a builder kept past a
// change of views still offers the earlier ones.
PopoverBuilder subgroup(const ReportPickerInputs& in)
{
    auto bloc = in.bloc;
    auto settings = in.settings;
    return tablesPicker(QStringLiteral("Subgroup"), designer::subgroupCandidates(in.tables, in.views),
                        [bloc, settings](const PopoverContext& popover, const UIReportDataItem&, const UIReportTableField& field) {
                            if (field.type == QLatin1String("tags")) {
                                pushTagCategories(popover, settings, field, [bloc, popover, field](const QString& category) {
                                    // A tags field is narrowed to one category, which becomes part
                                    // of the title.
                                    bloc->layout().addColumnGroupTitle(designer::subgroupTitle(field, category));
                                    popover.close();
                                });
                                return;
                            }
                            bloc->layout().addColumnGroupTitle(designer::subgroupTitle(field));
                            popover.close();
                        });
}

// Sets the column to subtotal, named by the field's grpc name. As with the subgroup, the
// candidates are fixed when the builder is made.
PopoverBuilder subtotal(const ReportPickerInputs& in)
{
    auto bloc = in.bloc;
    return tablesPicker(QStringLiteral("Subtotal"), designer::totalCandidates(in.tables, in.views),
                        [bloc](const PopoverContext& popover, const UIReportDataItem&, const UIReportTableField& field) {
                            bloc->layout().changeColumnSubtotalTitle(field.grpcFieldName());
                            popover.close();
                        });
}

// Takes the same candidates as the subtotal but sets a separate layout value, so choosing one
// leaves the other's call untouched.
PopoverBuilder subaverage(const ReportPickerInputs& in)
{
    auto bloc = in.bloc;
    return tablesPicker(QStringLiteral("Subaverage"), designer::totalCandidates(in.tables, in.views),
                        [bloc](const PopoverContext& popover, const UIReportDataItem&, const UIReportTableField& field) {
                            bloc->layout().changeColumnSubaverageTitle(field.grpcFieldName());
                            popover.close();
                        });
}

PopoverBuilder order(const ReportPickerInputs& in)
{
    auto bloc = in.bloc;
    auto settings = in.settings;
    return tablesPicker(QStringLiteral("Order by"), in.tables,
                        [bloc, settings](const PopoverContext& popover, const UIReportDataItem& table, const UIReportTableField& field) {
                            // The last step for every field type, kept in one place because tags
                            // reach it through the category page and other fields directly. The
                            // popover closes only after a direction is chosen.
                            auto directions = [bloc, popover, table, field](std::optional<QString> category) {
                                pushChoices(popover, designer::sortDirections(), [bloc, popover, table, field, category](const Operator& d) {
                                    bloc->query().addOrder(designer::ordering(table, field, d, category));
                                    popover.close();
                                });
                            };
                            if (field.type == QLatin1String("tags")) {
                                pushTagCategories(popover, settings, field, [directions](const QString& category) { directions(category); });
                                return;
                            }
                            // No category applies outside tags, and that is passed as an absent
                            // value rather than an empty string.
                            directions(std::nullopt);
                        });
}

// Adds filters through a value page that matches the field's type. Each page hands its input to a
// designer function that builds the filter, and addAll sends the result to the bloc.
PopoverBuilder filter(const ReportPickerInputs& in)
{
    auto bloc = in.bloc;
    auto settings = in.settings;
    // This is a function, not a time: it is called when a date filter is confirmed, so the time
    // the popover spent open doesn't make the filter stale.
    auto now = in.now;
    return tablesPicker(
        QStringLiteral("Filtered by"), in.tables,
        [bloc, settings, now](const PopoverContext& popover, const UIReportDataItem& table, const UIReportTableField& field) {
            // Takes a list because a tag selection can give several filters; the other pages pass
            // just one. Each is added by its own call, and the popover closes once after the last.
            // An empty list only closes it.
            auto addAll = [bloc, popover](const std::vector<UIReportFilter>& filters) {
                for (const auto& f : filters)
                    bloc->query().addReportFilter(f);
                popover.close();
            };
            switch (designer::valuePageFor(field.type)) {
            case designer::ValuePage::number:
                // The page's second optional text is not used here; the filter is built from the
                // operator, the first text and the parameter flag.
                popover.push(new NumberRequestPage(field.name, [addAll, table, field](const Operator& op, const std::optional<QString>& text,
                                                                                      const std::optional<QString>&, bool param) {
                    addAll({designer::numberFilter(table, field, op, text, param)});
                }));
                return;
            case designer::ValuePage::date:
                popover.push(new DateRequestPage(field.name, [addAll, table, field, now](const Operator& op, const std::optional<QString>& days,
                                                                                         const QString& unit) {
                    // Days that are not a whole number add nothing and keep the page open.
                    if (auto f = designer::dateFilter(table, field, op, days, unit, now()))
                        addAll({*f});
                }));
                return;
            case designer::ValuePage::boolean:
                // The page reports only a value, so unlike the number, string and tags pages it
                // passes no operator or parameter flag.
                popover.push(new BoolRequestPage(field.name, [addAll, table, field](const QString& value) {
                    addAll({designer::boolFilter(table, field, value)});
                }));
                return;
            case designer::ValuePage::string:
                popover.push(new StringRequestPage(field.name, [addAll, table, field](const Operator& op, const QString& text, bool cs, bool param) {
                    addAll({designer::stringFilter(table, field, op, text, cs, param)});
                }));
                return;
            case designer::ValuePage::tags:
                // Selects the field's table before the page is given the stream of its tags. The
                // page takes the whole stream, not one category, because values from it are picked
                // there.
                settings->tagCategories().selectModel(field.dbTableName);
                popover.push(new TagsRequestPage(field.name, settings->tagCategories().combinedModelTags(),
                                                 [addAll, table, field](const designer::TagSelection& selection, bool param) {
                                                     addAll(designer::tagFilters(table, field, selection, param));
                                                 }));
                return;
            }
        });
}

// Lists the report models in one page without a tables step. The rows follow the order of the
// copied models, so the row number finds the model that was tapped.
PopoverBuilder data(const std::shared_ptr<ReportsBloc>& bloc, const std::vector<UIReportModel>& models)
{
    return [bloc, models](const PopoverContext& popover) -> QWidget* {
        std::vector<ChoiceListPage::Row> rows;
        for (const auto& model : models)
            rows.push_back({model.reportData.name, QStringLiteral("▤"), {}});
        return new ChoiceListPage(QStringLiteral("Data"), rows, [bloc, models, popover](int row) {
            // Guards the index below against a row outside the list.
            if (row < 0 || row >= static_cast<int>(models.size()))
                return;
            popover.close();
            // Only the model's report data is passed on, after the popover has been told to close.
            bloc->query().setReportData(models[static_cast<std::size_t>(row)].reportData);
        });
    };
}

} // namespace olp::reportpickers
