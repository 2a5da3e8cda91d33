#pragma once

// EntityPicker: one record of a backend table for a number filter on a table's id (the
// filter's entity table): a search field over the records' cards; a tap reports the record's
// id and title.

#include <functional>
#include <optional>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "pages/reports/EntityPickerItems.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace olp {

class EntityPicker : public QWidget {
    Q_OBJECT
public:
    EntityPicker(const QString& entityName, std::function<void(int id, const std::optional<QString>& title)> onSelect,
                 const entitypicker::Feeds& feeds, QWidget* parent = nullptr);
    QLineEdit* searchField() const { return search_; }
    // The texts of the cards shown, in order.
    QStringList shownTexts() const;
    // Taps the card with that text; false when none shows it.
    bool tap(const QString& text);
    QLabel* noData() const { return noData_; }
    // The widget whose page a picked record's own page opens above (the picker itself sits
    // in a dialog that the pick closes).
    void setRecordPagesFrom(QWidget* from) { recordPagesFrom_ = from; }

private:
    void rebuild();
    void pick(const entitypicker::Item& item);

    QString entityName_;
    std::function<void(int, const std::optional<QString>&)> onSelect_;
    std::vector<entitypicker::Item> items_;
    std::vector<entitypicker::Item> shown_;
    QLineEdit* search_ = nullptr;
    QVBoxLayout* cards_ = nullptr;
    QWidget* scroll_ = nullptr;
    QLabel* noData_ = nullptr;
    QPointer<QWidget> recordPagesFrom_;
};

} // namespace olp
