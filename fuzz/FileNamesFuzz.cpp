// Local file names of the count operations: a name is refused, or its file is written,
// listed, read and removed inside the folder and nowhere else.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <QDir>
#include <QTemporaryDir>

#include "FuzzSupport.h"
#include "utils/Persistance.h"
#include "utils/platform/Platform.h"

namespace {

// Takes the input as a file name, saves a fixed text under it in a temporary documents folder and
// compares the whole content of that folder with what the name allows. The folder is shared by the
// inputs of a process, so a run has to leave it empty or with the bare count_operations folder, or
// the checks of the next input would fail. Saving, listing, reading and removing follow in this
// order, as each step needs the file of the first.
class OlpFuzzDocuments : public olp::DocumentsFolder {
public:
    QString path() const override { return dir.path(); }
    QTemporaryDir dir;
};

// Every entry under the documents folder, with its path below it.
QStringList olpFuzzEverythingUnder(const QString& root)
{
    QStringList out;
    QDir dir(root);
    for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        out << info.fileName();
        // Links are listed but not entered, so the walk stays under the root and cannot run in a
        // circle.
        if (info.isDir() && !info.isSymLink())
            for (const QString& inner : olpFuzzEverythingUnder(info.filePath()))
                out << info.fileName() + QLatin1Char('/') + inner;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    olp::fuzz::setUpOnce();
    static const auto documents = [] {
        auto d = std::make_shared<OlpFuzzDocuments>();
        olp::platform().setDocuments(d);
        return d;
    }();
    if (size > 300)
        return 0;
    olp::fuzz::forgetLog();
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString root = documents->path();
    olp::Persistance store;
    const QString folder = QStringLiteral("count_operations");
    const bool valid = olp::Persistance::isValidName(name);
    const bool saved = store.saveJson(name, QStringLiteral("{\"n\":1}"));
    // A valid name may still fail to be saved; a refused name that is saved ends the run.
    olp::fuzz::check(valid || !saved, "a refused name is not written", name);
    const QStringList after = olpFuzzEverythingUnder(root);
    if (!saved) {
        // The bare folder may be there from this input or an earlier one.
        olp::fuzz::check(after.isEmpty() || after == QStringList{folder}, "nothing is written for an unsaved name", after.join(u'|'));
        olp::fuzz::check(store.readJson(name).isEmpty(), "nothing is read for an unsaved name", name);
        return 0;
    }
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".olp");
    // A name that made a folder of its own, such as a/b, would add a third entry and fail here.
    olp::fuzz::check(after == (QStringList{folder, file}), "the file is the one file in the folder", after.join(u'|'));
    olp::fuzz::check(store.getDirectoryFilesList() == QStringList{name}, "the folder lists the name", name);
    olp::fuzz::check(store.readJson(name) == QStringLiteral("{\"n\":1}"), "the file reads back", name);
    olp::fuzz::check(store.removeCacheFile(name), "the file is removed", name);
    olp::fuzz::check(olpFuzzEverythingUnder(root) == QStringList{folder}, "nothing is left behind", name);
    return 0;
}
