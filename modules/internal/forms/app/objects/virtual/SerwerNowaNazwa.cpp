/*
 * Runs a one-line text dialog that serves three targets, told apart by the string CoEdytuje.
 * PokazOkno stores the target, adapts the heading and length limit, and loads the present text;
 * ZmienNazwe writes the text back to the same target and closes. The target is looked up again at
 * both moments, so an editor or tile that has gone in the meantime is skipped.
 */
#include "SerwerNowaNazwa.h"

#include "PolaFormularza.h"
#include "OknoDialogowe.h"
#include "CardPanel.h"
#include "Centrowanie.h"
#include "KursorOczekiwania.h"
#include "Log.h"
#include "SerwerDB.h"
#include "SerwerNowyWirtualnyObiekt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormSerwerNowaNazwa *FormSerwerNowaNazwa = nullptr;
// Hook through which the dialog finds a tile's label without knowing the graphics page; while it
// is empty, opisKafelka gives null.
std::function<QLabel *(int)> TFormSerwerNowaNazwa::OpisKafelkaGrafiki;

namespace {

QLabel *opisKafelka(int Indeks)
{
    return TFormSerwerNowaNazwa::OpisKafelkaGrafiki ? TFormSerwerNowaNazwa::OpisKafelkaGrafiki(Indeks) : nullptr;
}

} // namespace

TFormSerwerNowaNazwa::TFormSerwerNowaNazwa()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSerwerNowaNazwa"));
    // Closing this dialog as the last visible window must not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 12, 16, 12);
    Label2 = new QLabel(QStringLiteral("Nowa nazwa"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    uklad->addWidget(Label2);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Nowa nazwa"));
    Edit1->setMaxLength(50);
    uklad->addWidget(Edit1);
    uklad->addLayout(PolaFormularza::PrzyciskiDialogu(this, QStringLiteral("Zapisz"), &Button1, &Button2));
    setFixedSize(360, 130);

    // Enter goes through the button, so it is ignored while the button is disabled.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        if (Button1->isEnabled())
            Button1->click();
    });
    connect(Button1, &QPushButton::clicked, this, &TFormSerwerNowaNazwa::ZmienNazwe);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

TFormSerwerNowaNazwa::~TFormSerwerNowaNazwa()
{
    // Another instance may hold the global by now, so it is cleared only if it still points here.
    if (FormSerwerNowaNazwa == this)
        FormSerwerNowaNazwa = nullptr;
}

void TFormSerwerNowaNazwa::UstawNaglowek()
{
    const QString serwer = DB ? DB->SerwerNastawy.Nazwa : QString();
    // The target also sets the length limit: 50 characters for names, 250 for a description. An
    // unknown target leaves the heading and limit as they were.
    if (CoEdytuje == QLatin1String("Obiekt")) {
        setWindowTitle(serwer + QStringLiteral(" - Obiekt - Nowa nazwa"));
        Label2->setText(QStringLiteral("Nowa nazwa"));
        Edit1->setMaxLength(50);
    } else if (CoEdytuje == QLatin1String("Karta")) {
        setWindowTitle(serwer + QStringLiteral(" - Karta - Nowa nazwa"));
        Label2->setText(QStringLiteral("Nowa nazwa"));
        Edit1->setMaxLength(50);
    } else if (CoEdytuje == QLatin1String("OpisGrafiki")) {
        setWindowTitle(serwer + QStringLiteral(" - Grafika - Nowy opis"));
        Label2->setText(QStringLiteral("Nowy opis"));
        Edit1->setMaxLength(250);
    }
}

void TFormSerwerNowaNazwa::PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &CoEdytuje, int IndeksElementu)
{
    KursorOczekiwania kursor;
    try {
        // Takes hold of the opener; closeEvent gives it back through Oddaj.
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        this->CoEdytuje = CoEdytuje;
        this->IndeksElementu = IndeksElementu;
        // Must come before the text is set, because QLineEdit cuts text to its maximum length:
        // after a rename, a 120 character description would otherwise be loaded as 50.
        UstawNaglowek();
        TFormSerwerNowyWirtualnyObiekt *edytor = FormSerwerNowyWirtualnyObiekt;
        if (CoEdytuje == QLatin1String("Obiekt")) {
            if (edytor)
                Edit1->setText(edytor->LabelNazwaObiektu->text());
        } else if (CoEdytuje == QLatin1String("Karta")) {
            if (TCardPanel *karta = edytor ? edytor->PanelKarty(IndeksElementu) : nullptr)
                Edit1->setText(karta->Tytul());
        } else if (CoEdytuje == QLatin1String("OpisGrafiki")) {
            if (QLabel *opis = opisKafelka(IndeksElementu))
                Edit1->setText(opis->text());
        }
        OknoDialogowe::PokazNaWierzchu(this);
        Edit1->setFocus();
        Edit1->selectAll();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Błąd w pokazywaniu okna edycji nazwy!"));
    }
}

void TFormSerwerNowaNazwa::ZmienNazwe()
{
    const QString tekst = Edit1->text();
    TFormSerwerNowyWirtualnyObiekt *edytor = FormSerwerNowyWirtualnyObiekt;
    if (CoEdytuje == QLatin1String("Obiekt")) {
        if (edytor) {
            edytor->ZmienNazweObiektu(tekst);
            // The property sheet is refreshed after the rename so that it can pick up the new
            // name; both the sheet and its callback may be missing.
            if (edytor->WlasciwosciIstnieja() && edytor->Wlasciwosci.PokazWlasciwosciObiektu)
                edytor->Wlasciwosci.PokazWlasciwosciObiektu();
        }
    } else if (CoEdytuje == QLatin1String("Karta")) {
        UstawNaglowek();
        if (edytor)
            edytor->ZmienNazweKarty(IndeksElementu, tekst);
    } else if (CoEdytuje == QLatin1String("OpisGrafiki")) {
        UstawNaglowek();
        if (QLabel *opis = opisKafelka(IndeksElementu))
            opis->setText(tekst);
    }
    // Closes even when the target was not found; the opener is handed back in closeEvent.
    close();
}

void TFormSerwerNowaNazwa::closeEvent(QCloseEvent *event)
{
    FormaZKtorejPokazalem.Oddaj();
    event->accept();
}
