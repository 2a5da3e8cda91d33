/*
 * Runs command-line tools on written documents and gathers their reports in plain structs that
 * tests can compare. A PDF is first written to the output folder, then its path goes to one tool
 * after another; a workbook is read by a short Python script whose JSON output is parsed here.
 * Both go through the same blocking process helper. The output folder is the only thing the calls
 * share, and files in it are named by the caller, so reusing a name overwrites the earlier file.
 */
#include "documents/DocumentTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace olp::test {

// The variable is read on each call, and creating a folder that already exists does no harm.
QString documentOutputDir()
{
    QString dir = qEnvironmentVariable("OLP_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/olp-test-output");
    QDir().mkpath(dir);
    return dir;
}

// Opening for writing truncates an older file of that name. The file closes when the function
// returns, so the bytes are on disk before a tool is given the path.
QString writeOutput(const QString& name, const QByteArray& bytes)
{
    const QString path = documentOutputDir() + QLatin1Char('/') + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

ToolResult runTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess p;
    // The arguments are passed as a list without a shell, so paths with spaces need no quoting.
    p.start(program, arguments);
    ToolResult r;
    // A program that cannot be started leaves the default result: exit code -1 and empty texts.
    if (!p.waitForStarted(10000))
        return r;
    if (!input.isEmpty())
        p.write(input);
    // Closing the channel gives a tool that reads its input the end of file it waits for.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    // A crash is reported as -1, so its exit code cannot be mistaken for success.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

PdfCheck checkPdf(const QByteArray& pdf, const QString& name, int maxPages)
{
    PdfCheck c;
    const QString path = writeOutput(name + QStringLiteral(".pdf"), pdf);
    const ToolResult q = runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    // Warnings fail the check too, since qpdf then exits with 3.
    c.qpdfOk = q.exitCode == 0;
    c.qpdfOutput = q.out + q.err;
    const ToolResult f = runTool(QStringLiteral("pdffonts"), {path});
    const QStringList lines = f.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first two lines are the column heads and the rule below them.
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList cols = lines[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (cols.isEmpty())
            continue;
        // Counting from the end is needed because a type can be two words: "F CID TrueType
        // Identity-H yes yes yes 12 0" has 9 columns, and 9 - 5 = 4 is the first "yes".
        c.fonts.append(cols.first());
        // name type [type] encoding emb sub uni object ID: "emb" is the fifth from the end.
        if (cols.size() >= 5 && cols[cols.size() - 5] != QStringLiteral("yes"))
            c.notEmbedded.append(cols.first());
    }
    // The last dash sends the text to standard output instead of a file.
    c.text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}).out;
    const ToolResult info = runTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.out);
    if (m.hasMatch())
        c.pages = m.captured(1).toInt();
    const QString prefix = documentOutputDir() + QLatin1Char('/') + name;
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-l"),
                                         QString::number(maxPages), path, prefix});
    const QDir dir(documentOutputDir());
    for (const QString& png : dir.entryList({name + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
        c.pngs.append(dir.filePath(png));
    return c;
}

} // namespace olp::test

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace olp::test {

// The pointer leads into the list of cells and holds only while that list is unchanged. Blank
// cells are not in the list, so they give null.
const XlsxCell* XlsxRead::at(int row, int column) const
{
    for (const auto& c : cells)
        if (c.row == row && c.column == column)
            return &c;
    return nullptr;
}

XlsxRead readXlsx(const QString& path)
{
    // Whole floats are turned into integers, so a stored 3.0 reads as "3" and tests need not care
    // how the number was written.
    static const QString script = QStringLiteral(
        "import json, sys, openpyxl\n"
        "wb = openpyxl.load_workbook(sys.argv[1])\n"
        "ws = wb.worksheets[0]\n"
        "cells = []\n"
        "for row in ws.iter_rows():\n"
        "    for c in row:\n"
        "        if c.value is not None:\n"
        "            v = c.value\n"
        "            if isinstance(v, float) and v.is_integer(): v = int(v)\n"
        "            cells.append([c.row, c.column, c.data_type, str(v)])\n"
        "print(json.dumps({'sheets': wb.sheetnames, 'cells': cells}))\n");
    XlsxRead r;
    // The system's interpreter, where the Debian package of openpyxl lives.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    // With -c the script itself is an argument, so the path arrives as sys.argv[1].
    const ToolResult t = runTool(python, {QStringLiteral("-c"), script, path});
    if (t.exitCode != 0) {
        r.error = t.err;
        return r;
    }
    const QJsonObject o = QJsonDocument::fromJson(t.out.toUtf8()).object();
    for (const auto& s : o.value(QStringLiteral("sheets")).toArray())
        r.sheets.append(s.toString());
    for (const auto& c : o.value(QStringLiteral("cells")).toArray()) {
        const QJsonArray a = c.toArray();
        // The order of the four values must match both the script's list and the fields of the
        // struct.
        r.cells.push_back(XlsxCell{a.at(0).toInt(), a.at(1).toInt(), a.at(2).toString(), a.at(3).toString()});
    }
    r.ok = true;
    return r;
}

} // namespace olp::test
