#pragma once

#include <QApplication>

namespace olp {

// The application object. An error that escapes an event handler is written to the log
// and the application goes on; nothing is shown.
class OlpApplication : public QApplication {
    Q_OBJECT
public:
    OlpApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Routes every error that nothing else handled to the log.
    static void installTopLevelErrorHandlers();
};

} // namespace olp
