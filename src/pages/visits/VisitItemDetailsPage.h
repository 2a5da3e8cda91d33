#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "blocs/visits/VisitItemEditorState.h"

class QLabel;
class QPushButton;

namespace olp {

class AppTextField;

// One line of a visit with all its counts; for a completed visit "Edit" lets the user
// correct the counts and the price and "Save" sends the correction. The page edits the
// bloc's copy, never the line itself.
class VisitItemDetailsPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // After a successful save (the opener closes the editor and reloads the visit).
        std::function<void()> onSaved;
        // "Cancel" while viewing.
        std::function<void()> onClose;
        // Whether a write is running (the backend client's flag by default).
        std::function<bool()> isUploading;
    };
    VisitItemDetailsPage(VisitItemEditorState& editor, const UIVisitItem& item, std::optional<PosType> posType, Options options,
                         QWidget* parent = nullptr);
    ~VisitItemDetailsPage() override;

    bool isEditing() const { return editing_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* cancelButton() const { return cancel_; }
    // The field under its label ("Current", "Price", ...); null when not shown.
    AppTextField* field(const QString& label) const;

private:
    void startEditing();
    void cancel();
    void save();
    void rebuild();
    void showCopy(const VisitItemToEdit& copy, const std::vector<VisitItemToEditError>& errors);

    VisitItemEditorState& editor_;
    UIVisitItem item_;
    std::optional<PosType> posType_;
    Options options_;
    VisitItemToEdit kept_;
    bool editing_ = false;
    bool editable_ = false;
    QPushButton* cancel_ = nullptr;
    QPushButton* edit_ = nullptr;
    QWidget* fields_ = nullptr;
    std::vector<std::pair<QString, AppTextField*>> shown_;
};

} // namespace olp
