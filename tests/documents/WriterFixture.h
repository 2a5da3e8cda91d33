#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include "documents/DocumentImages.h"
#include "documents/DocumentSave.h"
#include "documents/DocumentTestSupport.h"
#include "documents/pdf/DisplayList.h"
#include "documents/pdf/Document.h"
#include "support/TestPlatform.h"

namespace olp::test {

// Pictures by address; an address without an answer has no picture. Records every request.
class FakeDocumentImages : public DocumentImageSource {
public:
    rx::Future<std::optional<QByteArray>> get(const QString& address) override;
    std::map<QString, std::optional<QByteArray>> answers;
    QStringList requests;
    // Answers come later, all together, when release() is called.
    bool hold = false;
    void release();

private:
    std::vector<std::pair<QString, rx::Promise<std::optional<QByteArray>>>> held_;
};

// A PNG of one colour.
QByteArray pngBytes(int width, int height, const QColor& color);

// A writer test: the platform doubles, fake pictures, and what the save forms were handed.
class WriterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The next save dialog is answered with a file of that name in the temporary folder.
    QString acceptSave(const QString& fileName);
    // The bytes of a saved file.
    static QByteArray readFile(const QString& path);

    struct Saved {
        QString fileName;
        pdf::DisplayDocument pages;
    };
    const Saved& lastSaved() const;

    TestPlatformScope platformScope;
    std::shared_ptr<FakeDocumentImages> images = std::make_shared<FakeDocumentImages>();
    std::vector<Saved> saved;
};

} // namespace olp::test
