#pragma once

// "Prekit Zones": the zones the active products carry, searched, renamed on all their
// products, removed from all products (asked first), and a new zone given to chosen
// products. An empty zone name is refused ("Prekit Zone cannot be empty").

#include <functional>
#include <memory>

#include <QWidget>

#include "core/rx/Subscription.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class ProductsBloc;

class PrekitZonePage : public QWidget {
    Q_OBJECT
public:
    // withBar: the phone page's own app bar ("Prekit Zone").
    PrekitZonePage(std::shared_ptr<ProductsBloc> bloc, bool withBar, QWidget* parent = nullptr);

    QStringList zones() const { return zones_; }
    QLineEdit* search() const { return search_; }
    QPushButton* addButton() const { return add_; }
    // The zones sorted by their lower-cased text.
    static QStringList sortedZones(QStringList zones);

    // Opens the editor of a new zone: the chosen products start empty.
    void addZone();

private:
    void rebuild();

    std::shared_ptr<ProductsBloc> bloc_;
    QLineEdit* search_ = nullptr;
    QPushButton* add_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    QStringList zones_;
    rx::SubscriptionBag subscriptions_;
};

// The naming step of a new zone: "Select N products", the zone field and "Save".
class PrekitZoneNamePage : public QWidget {
    Q_OBJECT
public:
    PrekitZoneNamePage(std::shared_ptr<ProductsBloc> bloc, std::function<void()> onSaved, QWidget* parent = nullptr);
    QLineEdit* field() const { return field_; }
    QPushButton* saveButton() const { return save_; }
    QString heading() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void save();

    std::shared_ptr<ProductsBloc> bloc_;
    std::function<void()> onSaved_;
    QLineEdit* field_ = nullptr;
    QPushButton* save_ = nullptr;
    QString heading_;
    bool saving_ = false;
};

} // namespace olp
