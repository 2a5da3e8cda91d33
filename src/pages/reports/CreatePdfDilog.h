#pragma once

#include <functional>

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace olp {

// The options of a report's PDF: the page orientation and whether each group of rows
// starts a page of its own.
class CreatePdfDilog : public QWidget {
    Q_OBJECT
public:
    explicit CreatePdfDilog(QWidget* parent = nullptr);

    // "portrait" or "landscape".
    QString orientation() const;
    bool onePagePerGroup() const;

    // Opens the options over the page; Done calls the function with them.
    static void open(QWidget* from, std::function<void(const QString& orientation, bool onePagePerGroup)> create);

private:
    QComboBox* orientation_ = nullptr;
    QCheckBox* perGroup_ = nullptr;
};

} // namespace olp
