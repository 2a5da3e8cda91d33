#pragma once

#include <functional>
#include <vector>

#include "pages/reports/PopoverPage.h"

class QListWidget;

namespace olp {

// Rows of texts with an optional mark before each; a tap reports the row's index. The
// page never closes itself.
class ChoiceListPage : public PopoverPage {
    Q_OBJECT
public:
    struct Row {
        QString text;
        QString mark;
        QString markImage;
    };
    ChoiceListPage(const QString& title, std::vector<Row> rows, std::function<void(int)> onSelect, QWidget* parent = nullptr);
    QListWidget* list() const { return list_; }
    void setRows(const std::vector<Row>& rows);
    QStringList texts() const;
    // Taps the row with that text; false when there is none.
    bool tapText(const QString& text);

private:
    QListWidget* list_ = nullptr;
    std::function<void(int)> onSelect_;
};

} // namespace olp
