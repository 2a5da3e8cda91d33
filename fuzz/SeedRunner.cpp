// Runs fuzz targets over their seed corpora once, as a plain program (CTest runs it for
// every target), so that an input that once crashed a target keeps being tried.
//
//   olp_fuzz_seeds <target> <file or folder>...
#include <cstdio>
#include <cstring>
#include <string>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "FuzzSeedTargets.h"

namespace {

int olpSeedRunFile(OlpFuzzEntry entry, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    entry(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <target> <file or folder>...\n", argv[0]);
        return 2;
    }
    OlpFuzzEntry entry = nullptr;
    for (const auto& target : kOlpFuzzSeedTargets)
        if (std::strcmp(target.name, argv[1]) == 0)
            entry = target.entry;
    if (!entry) {
        std::fprintf(stderr, "no fuzz target %s\n", argv[1]);
        return 2;
    }
    int failures = 0;
    int inputs = 0;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(path).isDir()) {
            QStringList files;
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
            for (const QString& f : files) {
                failures += olpSeedRunFile(entry, f);
                ++inputs;
            }
        } else {
            failures += olpSeedRunFile(entry, path);
            ++inputs;
        }
    }
    std::printf("%s: %d inputs\n", argv[1], inputs);
    if (inputs == 0) {
        std::fprintf(stderr, "no seed inputs\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
