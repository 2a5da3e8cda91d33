#pragma once

#include <functional>

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace olp {

// The options of a report's PDF: "Create portrait PDF", "Create landscape PDF" and the
// "Break page per group" check box (clear each time the dialog opens).
class CreatePdfDilog : public QWidget {
    Q_OBJECT
public:
    // A button calls the function with "portrait" or "landscape" and the check box.
    explicit CreatePdfDilog(std::function<void(const QString& orientation, bool onePagePerGroup)> create, QWidget* parent = nullptr);

    QPushButton* portraitButton() const { return portrait_; }
    QPushButton* landscapeButton() const { return landscape_; }
    QCheckBox* breakPagePerGroup() const { return perGroup_; }

    // Opens the options over the page; a button closes them, then calls the function.
    static void open(QWidget* from, std::function<void(const QString& orientation, bool onePagePerGroup)> create);

private:
    QPushButton* portrait_ = nullptr;
    QPushButton* landscape_ = nullptr;
    QCheckBox* perGroup_ = nullptr;
};

} // namespace olp
