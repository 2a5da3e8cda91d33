#pragma once

// The body of the DEX pages: the machine's serial number, the audit data group by group,
// the product counters and the raw text and log in sections that open and close. The
// visit's and the point of sale's pages differ only in where the record comes from and in
// how missing product values show.

#include <QWidget>

#include "core/rx/Stream.h"
#include "dex.pb.h"
#include "pages/money_room/DexDetailsRules.h"

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace olp {

class DexDetailsWidget : public QWidget {
    Q_OBJECT
public:
    DexDetailsWidget(rx::Stream<dex::Dex> record, dexpages::MissingValues missing, QWidget* parent = nullptr);

    bool hasRecord() const { return hasRecord_; }
    void showRecord(const dex::Dex& record);
    void toggleRawText();
    void toggleLog();
    bool rawTextOpen() const { return rawTextOpen_; }
    bool logOpen() const { return logOpen_; }
    // The shown rows of a group ("key: value"), and the products table's rows.
    QStringList groupRows(const QString& title) const;
    QStringList groupTitles() const;
    const std::vector<QStringList>& productRows() const { return productRows_; }

private:
    void rebuild();

    dexpages::MissingValues missing_;
    dex::Dex record_;
    bool hasRecord_ = false;
    bool rawTextOpen_ = true;
    bool logOpen_ = true;
    QWidget* waiting_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* contentCol_ = nullptr;
    std::vector<std::pair<QString, QStringList>> groups_;
    std::vector<QStringList> productRows_;
};

} // namespace olp
