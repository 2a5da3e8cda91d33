#pragma once

// "Prekit Zones": the zones the active products carry, searched, renamed on all their
// products, removed from all products (asked first), and a new zone given to chosen
// products (named on PrekitZoneNamePage). An empty zone name is refused ("Prekit Zone
// cannot be empty").

#include <memory>

#include <QWidget>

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

    // Opens the editor of a new zone: the chosen products start empty.
    void addZone();

private:
    void rebuild();

    std::shared_ptr<ProductsBloc> bloc_;
    QLineEdit* search_ = nullptr;
    QPushButton* add_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
    QStringList zones_;
};

} // namespace olp
