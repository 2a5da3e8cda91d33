#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UICommissionSubsidy.h"

class QAbstractScrollArea;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace olp {

class RecalculateBloc;
class UiTimer;

// The "Recalculations" tab: the tasks of the range with their date, target and status,
// searched; "Auto Update" every 15 seconds, "Update Now" and the expanded-target toggle.
class RecalculationsPage : public QWidget {
    Q_OBJECT
public:
    explicit RecalculationsPage(std::shared_ptr<RecalculateBloc> bloc, QWidget* parent = nullptr);
    ~RecalculationsPage() override;

    QCheckBox* autoUpdate() const { return auto_; }
    QPushButton* updateNow() const { return now_; }
    QPushButton* targetToggle() const { return toggle_; }
    QLineEdit* search() const { return search_; }
    QWidget* progress() const { return progress_; }
    QAbstractScrollArea* scrollArea() const { return scroll_; }
    // The shown rows' texts: "date|target|status".
    QStringList rowTexts() const { return rowTexts_; }
    bool isAutoUpdating() const;

private:
    void setAutoUpdate(bool on);
    void rebuild();

    std::shared_ptr<RecalculateBloc> bloc_;
    std::optional<std::vector<RecalculationTaskItem>> tasks_;
    bool expanded_ = true;
    std::unique_ptr<UiTimer> timer_;
    QCheckBox* auto_ = nullptr;
    QPushButton* now_ = nullptr;
    QPushButton* toggle_ = nullptr;
    QLineEdit* search_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* content_ = nullptr;
    QAbstractScrollArea* scroll_ = nullptr;
    QGridLayout* table_ = nullptr;
    QLabel* empty_ = nullptr;
    QStringList rowTexts_;
};

} // namespace olp
