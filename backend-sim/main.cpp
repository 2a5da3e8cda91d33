// The stand-in backend as a program: serves the demo account (or a given or
// generated one) on loopback until it is stopped with Ctrl+C or SIGTERM.
#include <csignal>
#include <cstdio>
#include <iostream>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTextStream>

#include <sys/socket.h>
#include <unistd.h>

#include "SeedGenerator.h"
#include "SeedLoader.h"
#include "SimServer.h"

namespace {

// The handler writes to end 1 and the event loop watches end 0.
int signalPipe[2];

// A signal handler may call only async-signal-safe functions. write() is one, quitting a Qt
// application is not, so the handler just sends a byte and the event loop does the rest.
void onSignal(int)
{
    char c = 1;
    (void)::write(signalPipe[1], &c, 1);
}

// Turns the code of a --fail rule, a name in any letter case or a number, into a gRPC status. When
// neither fits, ok is false and the returned UNKNOWN has no meaning.
grpc::StatusCode codeByName(const QString& name, bool* ok)
{
    static const std::pair<const char*, grpc::StatusCode> codes[] = {{"CANCELLED", grpc::StatusCode::CANCELLED},
        {"UNKNOWN", grpc::StatusCode::UNKNOWN}, {"INVALID_ARGUMENT", grpc::StatusCode::INVALID_ARGUMENT},
        {"DEADLINE_EXCEEDED", grpc::StatusCode::DEADLINE_EXCEEDED}, {"NOT_FOUND", grpc::StatusCode::NOT_FOUND},
        {"ALREADY_EXISTS", grpc::StatusCode::ALREADY_EXISTS}, {"PERMISSION_DENIED", grpc::StatusCode::PERMISSION_DENIED},
        {"RESOURCE_EXHAUSTED", grpc::StatusCode::RESOURCE_EXHAUSTED}, {"FAILED_PRECONDITION", grpc::StatusCode::FAILED_PRECONDITION},
        {"ABORTED", grpc::StatusCode::ABORTED}, {"OUT_OF_RANGE", grpc::StatusCode::OUT_OF_RANGE},
        {"UNIMPLEMENTED", grpc::StatusCode::UNIMPLEMENTED}, {"DATA_LOSS", grpc::StatusCode::DATA_LOSS},
        {"INTERNAL", grpc::StatusCode::INTERNAL}, {"UNAVAILABLE", grpc::StatusCode::UNAVAILABLE},
        {"UNAUTHENTICATED", grpc::StatusCode::UNAUTHENTICATED}};
    bool isNumber = false;
    const int n = name.toInt(&isNumber);
    *ok = true;
    // The gRPC error codes run from 1 to 16, so "14" gives UNAVAILABLE. 0 is OK and no failure: it
    // falls through to the names, matches none and is refused, as "99" is.
    if (isNumber && n > 0 && n <= 16)
        return static_cast<grpc::StatusCode>(n);
    for (const auto& [text, code] : codes)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return code;
    *ok = false;
    return grpc::StatusCode::UNKNOWN;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The application name becomes part of the cache path that the certificate folder defaults to,
    // so it has to be set before that path is asked for.
    QCoreApplication::setApplicationName(QStringLiteral("olp-backend-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in backend for the Olp application (loopback only)."));
    parser.addHelpOption();
    const QCommandLineOption port({"p", "port"}, "gRPC port on 127.0.0.1 (0: a free port).", "port", "50443");
    const QCommandLineOption httpsPort("https-port", "Port of the image upload and storage endpoints (0: a free port).", "port", "0");
    const QCommandLineOption data("data", "Account data file (JSON of the seed message); default: the demo account.", "file");
    const QCommandLineOption certDir("cert-dir", "Folder of the test CA and the server certificate (made when missing).", "dir");
    const QCommandLineOption large("large", "Serve a generated account with this many points of sale.", "n");
    const QCommandLineOption visitDays("visit-days", "With --large: the visits reach this many days back (1: today only).", "d");
    const QCommandLineOption lifetime("token-lifetime", "Lifetime of session tokens in seconds.", "seconds", "3600");
    const QCommandLineOption reportPolls("report-polls", "Polls a report answers IN_PROGRESS before DONE.", "n", "1");
    const QCommandLineOption fail("fail", "Fail a method: METHOD=CODE[:message] (repeatable).", "rule");
    const QCommandLineOption delay("delay", "Delay a method's answers: METHOD=MILLISECONDS (repeatable).", "rule");
    const QCommandLineOption hold("hold", "Hold a method's answers until \"release\" is typed (repeatable).", "method");
    const QCommandLineOption empty("empty", "Answer a method with an empty message (repeatable).", "method");
    const QCommandLineOption record("record", "Print every call to standard output.");
    const QCommandLineOption writeDemo("write-demo", "Write the generated demo account to a file and exit.", "file");
    parser.addOptions({port, httpsPort, data, certDir, large, visitDays, lifetime, reportPolls, fail, delay, hold, empty, record, writeDemo});
    // Ends the program by itself after --help or on an unknown option, so the code below sees only
    // options declared above.
    parser.process(app);

    // Handled before the other options are checked and before a server exists, so writing the file
    // opens no port.
    if (parser.isSet(writeDemo)) {
        std::string error;
        if (!olp::sim::writeSeedFile(parser.value(writeDemo).toStdString(),
                olp::sim::generateAccount(olp::sim::AccountSize::demo(), "2024-01-15"), &error)) {
            std::cerr << error << "\n";
            return 1;
        }
        return 0;
    }

    olp::sim::SimOptions options;
    // Reads an option as a whole number of 0 or more and ends the program with status 2 on
    // anything else, including empty, fractional or overflowing text. The message uses the last of
    // the option's names, the long one: "port" for {"p", "port"}.
    auto number = [&](const QCommandLineOption& o, int* out) {
        bool ok = false;
        const int v = parser.value(o).toInt(&ok);
        if (!ok || v < 0) {
            std::cerr << "--" << o.names().last().toStdString() << " needs a whole number, not \"" << parser.value(o).toStdString() << "\"\n";
            std::exit(2);
        }
        *out = v;
    };
    number(port, &options.port);
    number(httpsPort, &options.httpsPort);
    number(lifetime, &options.tokenLifetimeSeconds);
    number(reportPolls, &options.reportPolls);
    // Calls and uploads are kept only to be printed.
    options.recordCalls = parser.isSet(record);
    // This option and --visit-days have no default text. Reading them when they are not given
    // would fail as a bad number, so the defaults in options stand instead.
    if (parser.isSet(large))
        number(large, &options.large);
    if (parser.isSet(visitDays))
        number(visitDays, &options.visitDays);
    options.dataFile = parser.value(data).toStdString();
    options.certDir = parser.isSet(certDir)
        ? parser.value(certDir).toStdString()
        : QString(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/certs").toStdString();
    // number() lets 0 through, which is right for ports but not for a lifetime.
    if (options.tokenLifetimeSeconds < 1) {
        std::cerr << "--token-lifetime must be at least 1 second\n";
        return 2;
    }

    olp::sim::SimServer server(options);
    // The listener is set before the server starts, so that the first call is printed too.
    if (parser.isSet(record)) {
        // One line per call once its status is known.
        server.controls().setListener([](const olp::sim::CallRecord& c) {
            // The method path and messages may carry what a client sent: no control characters.
            auto printable = [](std::string text) {
                // The cast matters where char is signed: bytes of 0x80 and above would be
                // negative, count as below 0x20 and turn every non-ASCII letter into question
                // marks. A line break becomes "?", which keeps a call on one line.
                for (char& ch : text)
                    if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
                        ch = '?';
                return text;
            };
            std::printf("#%d %s -> %d %s\n", c.id, printable(c.method).c_str(), c.statusCode,
                printable(c.statusMessage).c_str());
            // Output to a pipe or file is buffered in blocks, so without the flush a reader would
            // see calls late.
            std::fflush(stdout);
        });
    }
    std::string error;
    if (!server.start(&error)) {
        std::cerr << "olp-backend-sim: " << error << "\n";
        return 1;
    }
    for (const QString& rule : parser.values(fail)) {
        // The rule is split at its first "=" and the rest at its first ":". "Get=NOT_FOUND:gone:
        // 7" gives the method "Get", the code NOT_FOUND and the message "gone: 7", later colons
        // included.
        const int eq = rule.indexOf('=');
        bool ok = false;
        const QString spec = rule.mid(eq + 1);
        const grpc::StatusCode code = codeByName(spec.section(':', 0, 0), &ok);
        // An eq of -1 means no "=" and 0 means no method name; both are refused along with an
        // unknown code.
        if (eq <= 0 || !ok) {
            std::cerr << "--fail needs METHOD=CODE[:message], not \"" << rule.toStdString() << "\"\n";
            return 2;
        }
        const QString message = spec.section(':', 1);
        server.failMethod(rule.left(eq).toStdString(), code, message.isEmpty() ? "Failed on request" : message.toStdString());
    }
    for (const QString& rule : parser.values(delay)) {
        const int eq = rule.indexOf('=');
        bool ok = false;
        const int ms = rule.mid(eq + 1).toInt(&ok);
        // A delay of 0 is accepted; text that is no number and negative values are not.
        if (eq <= 0 || !ok || ms < 0) {
            std::cerr << "--delay needs METHOD=MILLISECONDS, not \"" << rule.toStdString() << "\"\n";
            return 2;
        }
        server.delayMethod(rule.left(eq).toStdString(), ms);
    }
    for (const QString& m : parser.values(hold))
        server.holdMethod(m.toStdString());
    for (const QString& m : parser.values(empty))
        server.answerEmpty(m.toStdString());

    std::printf("Olp stand-in backend\n");
    std::printf("  gRPC (TLS):     %s\n", server.address().c_str());
    std::printf("  HTTPS images:   %s  (storage base %s)\n", server.httpsBaseUrl().c_str(), server.imageStorageUrl().c_str());
    std::printf("  CA certificate: %s\n", server.caFile().c_str());
    // With only a data file given, neither branch runs and no logins are printed.
    if (options.large == 0 && options.dataFile.empty()) {
        std::printf("  Sign in with account code %s and:\n", olp::sim::kDemoAccountCode);
        for (const auto& l : olp::sim::demoLogins())
            std::printf("    %-10s %-30s %s\n", l.role.c_str(), l.email.c_str(), l.password.c_str());
    } else if (options.large > 0) {
        std::printf("  Generated account with %d points of sale; demo logins as for the demo account (code %s).\n", options.large,
            olp::sim::kDemoAccountCode);
    }
    if (!parser.values(hold).isEmpty())
        std::printf("  Held answers: type \"held\", \"release <id>\" or \"release all\".\n");
    std::printf("  Type \"rotate\" to refuse every session signed so far (as a restart with a new key would).\n");
    std::printf("Stop with Ctrl+C.\n");
    // Flushed before the event loop starts, so that a script reading the output through a pipe
    // gets the addresses while the program runs.
    std::fflush(stdout);

    // The pair must exist before the handlers are installed, since a signal may arrive right after
    // that.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return 1;
    QSocketNotifier sigNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&sigNotifier, &QSocketNotifier::activated, &app, [&] {
        // Takes the byte out of the socket; left there, it would keep the notifier firing.
        char c;
        (void)::read(signalPipe[0], &c, 1);
        app.quit();
    });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::string line;
        // At its end, standard input stays readable and the notifier would fire without pause.
        // Switching it off ends the typed commands while the server keeps running.
        if (!std::getline(std::cin, line)) {
            input.setEnabled(false);
            return;
        }
        const QString cmd = QString::fromStdString(line).trimmed();
        if (cmd == "held") {
            for (int id : server.heldCalls())
                std::printf("held call %d\n", id);
        } else if (cmd == "release all") {
            server.releaseAll();
        } else if (cmd == "rotate") {
            server.rotateSigningKey();
            std::printf("every session signed so far is refused now\n");
        } else if (cmd == "clear") {
            server.clearControls();
            std::printf("no call is failed, delayed or held any more\n");
        } else if (cmd.startsWith("release ")) {
            // "release " is 8 characters long, so "release 12" leaves "12". "release all" begins
            // the same way and therefore has to be tested earlier.
            if (!server.releaseCall(cmd.mid(8).toInt()))
                std::printf("no held call %s\n", qPrintable(cmd.mid(8)));
        }
        std::fflush(stdout);
    });

    // Blocks until app.quit() is called after a signal; the server is stopped only once no more
    // typed commands can reach it.
    const int rc = app.exec();
    server.stop();
    std::printf("Stopped.\n");
    return rc;
}
