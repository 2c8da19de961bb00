/*
 * Runs the dialog that adds or edits a group and sends the result to the server through the
 * request queue. Pokaz stores the mode in CoRobie and fills the fields, and Button1Click reads
 * that same text to choose the request, its parameters and the task code. Derived classes supply
 * the two task codes, the caption and colour of a tab, and the window to return to. Cancel and
 * Escape both end in closeEvent, which gives back the window taken over in Pokaz.
 */
#include "OknoGrupy.h"

#include "Communication.h"
#include "Json.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "WyborKoloru.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr TColor kNiebieski = TColor::fromRgb(0, 147, 255);

} // namespace

TOknoGrupy::TOknoGrupy(const QString &Nazwa, Qt::WindowFlags Flagi, int ZadanieDodania, int ZadanieEdycji)
    : QWidget(nullptr, Flagi), ZadanieDodania_(ZadanieDodania), ZadanieEdycji_(ZadanieEdycji)
{
    setObjectName(Nazwa);
    // The dialog deletes itself once closed, so a plain pointer kept to it is dead after close().
    setAttribute(Qt::WA_DeleteOnClose);
    // It has no parent and counts as a top-level window; without this, closing it as the last
    // visible one could end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(360, 170);
    auto *uklad = new QVBoxLayout(this);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("background: rgb(0,147,255); color: white; padding: 4px;"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(30);
    Edit1->setPlaceholderText(QStringLiteral("Nazwa grupy"));
    RzColorEdit1 = new TWyborKoloru(this);
    RzColorEdit1->setMinimumWidth(160);
    RzColorEdit1->setObjectName(QStringLiteral("RzColorEdit1"));
    RzColorEdit1->setToolTip(QStringLiteral("Kolor"));
    Button1 = new QPushButton(QStringLiteral("Zapisz"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(Button1);
    przyciski->addWidget(Button2);
    uklad->addWidget(Label2);
    uklad->addWidget(Edit1);
    uklad->addWidget(RzColorEdit1);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);

    connect(Edit1, &QLineEdit::textChanged, this, &TOknoGrupy::Edit1Change);
    // Enter does not pass through the button, so its enabled state is checked here to keep an
    // empty name from being sent.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        if (Button1->isEnabled())
            Button1Click();
    });
    connect(Button1, &QPushButton::clicked, this, &TOknoGrupy::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

void TOknoGrupy::Pokaz(const QString &Co, QWidget *Forma, int Index)
{
    show();
    FormaZKtorejPokazalem.Przejmij(this, Forma);
    CoRobie = Co;
    // Clears the id of an earlier call. It stays -1 when no group matches Index, and Button1Click
    // then refuses the edit.
    IdGrupy_ = -1;
    if (Co == QLatin1String("Edytuj")) {
        Button1->setText(QStringLiteral("Zapisz"));
        setWindowTitle(QStringLiteral("Kestrova - Edytuj grupę"));
        Label2->setText(QStringLiteral("Edytuj grupę"));
        if (Index >= 0) {
            IndexGrupy = Index;
            // Tab indexes run one ahead of the array: tab 3 reads element 2. With three groups,
            // tabs 0 and 4 fall outside the range and leave the id at -1.
            if (DB && Index - 1 >= 0 && Index - 1 < DB->SerwerTablicaSubGrup.size())
                IdGrupy_ = DB->SerwerTablicaSubGrup.at(Index - 1).ID;
            QString nazwa;
            TColor kolor;
            if (DaneKarty(Index, nazwa, kolor)) {
                Edit1->setText(nazwa);
                RzColorEdit1->UstawKolor(kolor);
            }
        }
    } else {
        Button1->setText(QStringLiteral("Dodaj"));
        setWindowTitle(QStringLiteral("Kestrova - Dodaj grupę"));
        Label2->setText(QStringLiteral("Dodaj grupę"));
        // The proposed number is the current array size, so three entries give "Nowa grupa 3";
        // without a database object it is 0.
        Edit1->setText(QStringLiteral("Nowa grupa ") + QString::number(DB ? DB->SerwerTablicaSubGrup.size() : 0));
        RzColorEdit1->UstawKolor(kNiebieski);
    }
    // Called directly because textChanged is not emitted when the new text equals the old one.
    Edit1Change();
    Edit1->selectAll();
    Edit1->setFocus();
    raise();
    activateWindow();
}

void TOknoGrupy::Edit1Change()
{
    Button1->setEnabled(!Edit1->text().isEmpty());
}

void TOknoGrupy::Button1Click()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // The slot is public and can run without the button, so it checks the name again.
    if (!kolejka || !DB || Edit1->text().isEmpty())
        return;
    const bool edycja = CoRobie == QLatin1String("Edytuj");
    Json::Object grupa;
    grupa.emplace("display_name_group", Json::toJsonString(Edit1->text()));
    grupa.emplace("color_group", Json::toJsonString(TServerFunctions::ColorToHtml(RzColorEdit1->Kolor())));
    Json::Array parametry;
    if (edycja) {
        // The group shown when the dialog opened; gone since: nothing to send.
        if (IdGrupy_ < 0 || TServerFunctions::getIndexInArrayOfIdSubGroup(IdGrupy_) < 0) {
            DodajBladDoLogu(QString::fromLatin1(metaObject()->className()) + QStringLiteral(" - Button1Click"));
            return;
        }
        // An edit sends [id, {name, colour}] and an add sends [{name, colour}], so the id has to
        // go in first.
        parametry.emplace_back(IdGrupy_);
    }
    parametry.emplace_back(std::move(grupa));
    WynikOperacji = -1;
    if (FormSerwerOknoCzekania)
        FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
    // An add leaves KartaEdytowana unchanged.
    if (edycja)
        KartaEdytowana = IndexGrupy;
    AktualneZadanie = edycja ? ZadanieEdycji_ : ZadanieDodania_;
    auto tresc = kolejka->WygenerujZapytanie(edycja ? TKodZapytania::EdytujGrupeDomyslna
                                                    : TKodZapytania::DodajGrupeDomyslna,
                                             Json::Value(std::move(parametry)));
    kolejka->DodajDoKolejki(edycja ? QStringLiteral("Edycja grupy") : QStringLiteral("Dodawanie grupy"),
                            TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                            std::move(tresc));
}

void TOknoGrupy::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget, unlike QDialog, does not close itself on Escape unless it is a popup.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TOknoGrupy::closeEvent(QCloseEvent *event)
{
    QWidget *okno = OknoPoZamknieciu();
    // Must come before the focus calls below, as a disabled window cannot take the focus.
    FormaZKtorejPokazalem.Oddaj();
    if (okno) {
        okno->activateWindow();
        okno->setFocus();
    }
    event->accept();
}
