#pragma once

// The body of the "Report Name" editor: one field, labelled "Name", that starts with the
// given name and hands every change of its text to the reports bloc. It shows "Input
// Report Name" while the bloc reports a missing name. It has no button of its own: the
// editor dialog around it saves and closes.

#include <memory>

#include <QWidget>

namespace olp {

class AppTextField;
class ReportsBloc;

class EditReportNamePage : public QWidget {
    Q_OBJECT
public:
    EditReportNamePage(std::shared_ptr<ReportsBloc> bloc, const QString& name, QWidget* parent = nullptr);
    AppTextField* nameField() const { return field_; }
    // Whether the bloc's last errors hold a missing name.
    bool showsMissingName() const { return missingName_; }

private:
    AppTextField* field_ = nullptr;
    bool missingName_ = false;
};

} // namespace olp
