#include "pages/settings/ModelsList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/settings/TagsListPage.h"
#include "ui/Navigator.h"

namespace olp {

using namespace Qt::StringLiterals;

QWidget* makeTagsPane(std::shared_ptr<SettingsBloc> bloc)
{
    auto* pane = new Navigator();
    pane->setObjectName(u"tagsPaneNavigator"_s);
    pane->push(new ModelsList(std::move(bloc)));
    return pane;
}

ModelsList::ModelsList(std::shared_ptr<SettingsBloc> bloc, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"modelsList"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* box = new QWidget();
    box->setObjectName(u"modelsBox"_s);
    box->setStyleSheet(u"#modelsBox { background: white; border-radius: 8px; }"_s);
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    outer->addWidget(box);
    outer->addStretch(1);
    bloc->tagCategories().models().listen(this, [this, bloc, rows](const QStringList& models) {
        for (auto* old : findChildren<QPushButton*>(u"modelRow"_s))
            old->deleteLater();
        for (const auto& model : models) {
            auto* row = new QPushButton(model);
            row->setObjectName(u"modelRow"_s);
            row->setCursor(Qt::PointingHandCursor);
            row->setStyleSheet(u"QPushButton { border: none; border-bottom: 1px solid #EEEEEE; text-align: left; padding: 12px; font-size: 15px; color: black; background: transparent; }"_s);
            auto* inRow = new QHBoxLayout(row);
            inRow->setContentsMargins(0, 0, 12, 0);
            inRow->addStretch(1);
            auto* arrow = new QLabel(u"\u203A"_s);
            arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
            arrow->setStyleSheet(u"color: grey; font-size: 18px; background: transparent;"_s);
            inRow->addWidget(arrow);
            connect(row, &QPushButton::clicked, this, [this, bloc, model]() {
                if (Navigator* nav = Navigator::of(this))
                    nav->push(new TagsListPage(bloc, model));
            });
            rows->addWidget(row);
        }
    });
}

QPushButton* ModelsList::row(const QString& model) const
{
    for (auto* b : findChildren<QPushButton*>(u"modelRow"_s))
        if (b->text() == model)
            return b;
    return nullptr;
}

} // namespace olp
