#include "support/WidgetSnapshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace olp::test {

QString saveWidgetPng(QWidget* widget, const QString& name)
{
    QString folder = qEnvironmentVariable("OLP_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("olp-test-output"));
    QDir().mkpath(folder);
    if (!widget->isVisible())
        widget->ensurePolished();
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->adjustSize();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    widget->grab().save(path);
    return path;
}

} // namespace olp::test
