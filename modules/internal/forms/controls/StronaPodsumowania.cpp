/*
 * Lays out a page as a fixed bar above a content area, and gives derived pages helpers that fill
 * the grid in that area. The constructor creates Tresc and Siatka first, so the helpers can be
 * used from a derived constructor on. The page chooses the rows and columns itself and calls
 * ZakonczSiatke to say where spare room goes.
 */
#include "StronaPodsumowania.h"

#include "PomocnikiStron.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TStronaPodsumowania::TStronaPodsumowania(const QString &Nazwa, const QString &Tytul, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(Nazwa);
    setWindowTitle(Tytul);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto *belka = new QWidget(this);
    belka->setObjectName(QStringLiteral("Panel1"));
    auto *pasek = new QHBoxLayout(belka);
    pasek->setContentsMargins(4, 2, 4, 2);
    RzToolButton1 = PrzyciskNarzedzia(belka, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    pasek->addWidget(RzToolButton1);
    pasek->addStretch(1);
    uklad->addWidget(belka);

    Tresc = new QWidget(this);
    Siatka = new QGridLayout(Tresc);
    Siatka->setContentsMargins(24, 12, 24, 12);
    Siatka->setHorizontalSpacing(12);
    Siatka->setVerticalSpacing(12);
    // The stretch factor gives the content all the spare height, while the bar keeps its own.
    uklad->addWidget(Tresc, 1);
}

QLabel *TStronaPodsumowania::Naglowek(const QString &Tekst, int Wiersz, int Kolumny)
{
    auto *l = new QLabel(Tekst, Tresc);
    QFont f = l->font();
    f.setBold(true);
    // A 10 point font becomes 13 points.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    // The heading starts in column 0 and spans Kolumny columns, so a long text does not widen the
    // first column alone.
    Siatka->addWidget(l, Wiersz, 0, 1, Kolumny);
    return l;
}

QLabel *TStronaPodsumowania::Etykieta(const QString &Tekst, int Wiersz, int Kolumna)
{
    auto *l = new QLabel(Tekst, Tresc);
    Siatka->addWidget(l, Wiersz, Kolumna);
    return l;
}

QLineEdit *TStronaPodsumowania::Licznik(const char *Nazwa, int Wiersz, int Kolumna)
{
    auto *e = new QLineEdit(QStringLiteral("0"), Tresc);
    e->setObjectName(QString::fromLatin1(Nazwa));
    // Read-only rather than disabled, so the number can still be selected and copied.
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFixedWidth(80);
    QPalette p = e->palette();
    // Without a frame and with a clear background the edit looks like a label on the page.
    p.setColor(QPalette::Base, Qt::transparent);
    e->setPalette(p);
    Siatka->addWidget(e, Wiersz, Kolumna);
    return e;
}

QPushButton *TStronaPodsumowania::Przycisk(const QString &Tekst, const char *Nazwa, int Wiersz, int Kolumna,
                                           Qt::Alignment Wyrownanie)
{
    auto *b = new QPushButton(Tekst, Tresc);
    b->setObjectName(QString::fromLatin1(Nazwa));
    // With the default empty alignment the button fills its cell; any other value keeps it at its
    // preferred size on that side.
    Siatka->addWidget(b, Wiersz, Kolumna, Wyrownanie);
    return b;
}

void TStronaPodsumowania::ZakonczSiatke(int Kolumna, int Wiersz)
{
    // The other columns and rows keep a stretch of 0, so the grid stays packed towards the top
    // left when this pair lies past the content.
    Siatka->setColumnStretch(Kolumna, 1);
    Siatka->setRowStretch(Wiersz, 1);
}
