#pragma once

// The document templates: "Commission check" produces the sample commission check PDF
// (saved through the save dialog); "Empty report" has nothing to produce yet.

#include <QWidget>

class QPushButton;

namespace olp {

class TemplatesGrid : public QWidget {
    Q_OBJECT
public:
    explicit TemplatesGrid(QWidget* parent = nullptr);
    QPushButton* row(const QString& name) const;
};

QWidget* makeTemplatesPage();

} // namespace olp
