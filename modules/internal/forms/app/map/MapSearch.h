#pragma once
// The map editor's place search: the map is fitted to the bounding box of the
// first hit of the geocoding service.

#include <QWidget>

class QLineEdit;
class QPushButton;

class TFormMapSearch : public QWidget {
    Q_OBJECT
public:
    TFormMapSearch();
    ~TFormMapSearch() override;

    QLineEdit *Edit1;
    QPushButton *Button1;

    // Shows it 10 pixels in from the top and right edges of the map area.
    void Pokaz();
    void Button1Click();
    // Fits the map to the hit's "boundingbox" when it has exactly four numbers.
    static bool PrzyblizDoWyniku(const QString &Wynik);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
};

extern TFormMapSearch *FormMapSearch;
