#include "SerwerOknoGrupUzytkownikowNowaGrupa.h"

#include "AvatarBox.h"
#include "Centrowanie.h"
#include "Communication.h"
#include "FileChooser.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TFormSerwerOknoGrupUzytkownikowNowaGrupa *FormSerwerOknoGrupUzytkownikowNowaGrupa = nullptr;

namespace {



} // namespace

TFormSerwerOknoGrupUzytkownikowNowaGrupa::TFormSerwerOknoGrupUzytkownikowNowaGrupa()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSerwerOknoGrupUzytkownikowNowaGrupa"));
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 12, 16, 12);
    uklad->setSpacing(10);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    QFont gruby = Label2->font();
    gruby.setBold(true);
    gruby.setPointSizeF(gruby.pointSizeF() * 1.15);
    Label2->setFont(gruby);
    uklad->addWidget(Label2);

    auto *srodek = new QHBoxLayout;
    srodek->setSpacing(16);
    PanelAvatara = new TAvatarBox(this);
    PanelAvatara->TekstNieobslugiwanegoFormatu = QStringLiteral(
        "Nie obsługiwany format plików graficznych. Obecnie jako avatar można użyć tylko formatu .PNG lub .BMP.");
    PanelAvatara->StylNieobslugiwanegoFormatu = MB_OK | MB_ICONWARNING | MB_TOPMOST;
    PanelAvatara->FiltrZapisu =
        QStringLiteral("Obrazy (*.png *.bmp *.svg *.gif *.jpg *.jpeg);;Wszystkie pliki (*)");
    auto *lewa = new QVBoxLayout;
    lewa->addWidget(PanelAvatara);
    lewa->addStretch(1);
    srodek->addLayout(lewa);

    auto *siatka = new QGridLayout;
    siatka->setVerticalSpacing(6);
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setToolTip(QStringLiteral("Nazwa grupy"));
    Edit5->setPlaceholderText(QStringLiteral("Nazwa grupy"));
    Edit5->setMaxLength(50);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Poziom dostępu"));
    for (int i = 1; i <= 5; ++i)
        ComboBox1->addItem(QStringLiteral("Poziom dostępu %1").arg(i));
    ComboBox1->setCurrentIndex(-1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setToolTip(QStringLiteral("Opis grupy"));
    Edit1->setPlaceholderText(QStringLiteral("Opis grupy"));
    Edit1->setMaxLength(50);
    int wiersz = 0;
    for (const auto &[podpis, w] : {std::pair<QString, QWidget *>{QStringLiteral("Nazwa grupy:"), Edit5},
                                    {QStringLiteral("Poziom dostępu do obiektów rzeczywistych:"), ComboBox1},
                                    {QStringLiteral("Opis grupy:"), Edit1}}) {
        auto *l = new QLabel(podpis, this);
        l->setBuddy(w);
        siatka->addWidget(l, wiersz++, 0);
        siatka->addWidget(w, wiersz++, 0);
    }
    siatka->setRowStretch(wiersz, 1);
    srodek->addLayout(siatka, 1);
    uklad->addLayout(srodek, 1);

    auto *dol = new QHBoxLayout;
    dol->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("Dodaj"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    dol->addWidget(Button1);
    dol->addWidget(Button2);
    uklad->addLayout(dol);

    resize(520, 280);

    connect(Edit5, &QLineEdit::textChanged, this, &TFormSerwerOknoGrupUzytkownikowNowaGrupa::Edit5Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TFormSerwerOknoGrupUzytkownikowNowaGrupa::Edit5Change);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormSerwerOknoGrupUzytkownikowNowaGrupa::Edit5Change);
    for (QLineEdit *e : {Edit5, Edit1})
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (Button1->isEnabled())
                Button1Click();
        });
    connect(Button1, &QPushButton::clicked, this, &TFormSerwerOknoGrupUzytkownikowNowaGrupa::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSerwerOknoGrupUzytkownikowNowaGrupa::Button2Click);
    connect(PanelAvatara, &TAvatarBox::Klikniety, this, &TFormSerwerOknoGrupUzytkownikowNowaGrupa::Image1Click);

    TimerAvatara_ = new QTimer(this);
    TimerAvatara_->setSingleShot(true);
    TimerAvatara_->setInterval(100);
    connect(TimerAvatara_, &QTimer::timeout, this, [this] {
        if (!isVisible() || TrybDodawania() || CzekajacyAvatar_ != IDEdytowanego)
            return;
        PobierzAvatar(CzekajacyAvatar_);
    });

    CeleZakonczenia.FormSerwerOknoGrupUzytkownikowNowaGrupa = TCelSerwerOknoGrupUzytkownikowNowaGrupa{
        .Close = [this] { close(); },
        .IndeksEdytowanego = [this] { return IndeksEdytowanego; },
        .WczytajObrazekZListyIWyswietlWImage =
            [this](int) {
                PobieranieTrwa_ = false;
                if (isVisible() && !TrybDodawania())
                    WczytajObrazekZListyIWyswietlWImage(TServerFunctions::getIndexInArrayOfIdGroup(IDEdytowanego));
            },
    };
}

TFormSerwerOknoGrupUzytkownikowNowaGrupa::~TFormSerwerOknoGrupUzytkownikowNowaGrupa()
{
    CeleZakonczenia.FormSerwerOknoGrupUzytkownikowNowaGrupa.reset();
    if (FormSerwerOknoGrupUzytkownikowNowaGrupa == this)
        FormSerwerOknoGrupUzytkownikowNowaGrupa = nullptr;
}

QString TFormSerwerOknoGrupUzytkownikowNowaGrupa::Base64Obrazka() const { return PanelAvatara->Base64Obrazka; }
QString TFormSerwerOknoGrupUzytkownikowNowaGrupa::Base64Znacznik() const { return PanelAvatara->Base64Znacznik; }
QString TFormSerwerOknoGrupUzytkownikowNowaGrupa::RozszerzenieGrafiki() const
{
    return PanelAvatara->RozszerzenieGrafiki;
}

bool TFormSerwerOknoGrupUzytkownikowNowaGrupa::TrybDodawania() const
{
    return Button1->text() == QLatin1String("Dodaj");
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::PokazOknoNowaGrupa(QWidget *OknoZKtoregoPokazuje, const QString &Tryb,
                                                                  int IndeksElementu)
{
    KursorOczekiwania kursor;
    try {
        PanelAvatara->Wyczysc();
        PanelAvatara->PokazZastepczy();
        setEnabled(true);
        QWidget *okno = OknoZKtoregoPokazuje == this ? nullptr : OknoZKtoregoPokazuje;
        if (okno) {
            WycentrujNad(this, okno);
            okno->setEnabled(false);
        }
        Otwierajacy_ = okno;
        show();
        raise();
        activateWindow();
        PobranyAvatar_ = -1;
        CzekajacyAvatar_ = -1;
        TimerAvatara_->stop();

        const QString serwer = DB ? DB->SerwerNastawy.Nazwa : QString();
        if (Tryb == QLatin1String("Dodaj")) {
            IndeksEdytowanego = -1;
            IDEdytowanego = -1;
            setWindowTitle(serwer + QStringLiteral(" - Grupy użytkowników - Nowa grupa"));
            Label2->setText(serwer + QStringLiteral(" / Nowa grupa"));
            Edit5->clear();
            Edit1->clear();
            ComboBox1->setCurrentIndex(-1);
            Button1->setText(QStringLiteral("Dodaj"));
            Button1->setEnabled(false);
            Edit5->setFocus();
            return;
        }
        if (Tryb != QLatin1String("Edytuj"))
            return;
        if (!DB || IndeksElementu < 0 || IndeksElementu >= DB->SerwerTablicaGrupUzytkownikow.size())
            throw std::out_of_range("group index");
        const TGroup grupa = DB->SerwerTablicaGrupUzytkownikow.at(IndeksElementu);
        IndeksEdytowanego = IndeksElementu;
        IDEdytowanego = grupa.ID;
        setWindowTitle(serwer + QStringLiteral(" - Grupy użytkowników - Edytuj grupę"));
        Label2->setText(serwer + QStringLiteral(" / Edycja grupy"));
        Edit5->setText(grupa.Nazwa.trimmed());
        Edit1->setText(grupa.Descripion.trimmed());
        // A level the list does not hold shows the first, never the one of the last opening.
        const bool poziomZListy = grupa.AccessLevel > 0 && grupa.AccessLevel <= ComboBox1->count();
        ComboBox1->setCurrentIndex(poziomZListy ? grupa.AccessLevel - 1 : 0);
        Button1->setText(QStringLiteral("Zapisz"));
        WczytajObrazekZListyIWyswietlWImage(IndeksElementu);
        Edit5->setFocus();
        Edit5->selectAll();
        Button1->setEnabled(true);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna grupy użytkowników"));
    }
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::WczytajObrazekZListyIWyswietlWImage(int IndeksElementuZListy)
{
    try {
        if (!DB || IndeksElementuZListy < 0 || IndeksElementuZListy >= DB->SerwerTablicaGrupUzytkownikow.size())
            return;
        const TGroup &grupa = DB->SerwerTablicaGrupUzytkownikow.at(IndeksElementuZListy);
        // A thumbnail asked for once in this opening and still not held is not asked again.
        if (grupa.Avatar.isEmpty() && (PobranyAvatar_ == grupa.ID || PobieranieTrwa_)) {
            if (!PobieranieTrwa_)
                PanelAvatara->PokazZastepczy();
            return;
        }
        if (PanelAvatara->PokazZapisany(grupa.Avatar) == TAvatarBox::TZapisany::Pobierz)
            PobierzAvatar(grupa.ID);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w wyświetlaniu obrazka wczytanego z bazy danych!"));
    }
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::PobierzAvatar(qint32 ID)
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka) {
        PanelAvatara->PokazZastepczy();
        return;
    }
    // A thumbnail never takes the place of a task that is still pending: it waits.
    if (AktualneZadanie != 0 && AktualneZadanie != TKodZadania::AvatarGrupy) {
        CzekajacyAvatar_ = ID;
        TimerAvatara_->start();
        return;
    }
    CzekajacyAvatar_ = -1;
    PobranyAvatar_ = ID;
    PobieranieTrwa_ = true;
    AktualneZadanie = TKodZadania::AvatarGrupy;
    Json::Array argv;
    argv.push_back(ID);
    kolejka->DodajDoKolejki(QStringLiteral("Pobieranie avatara grupy"),
                            TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("DBForwarding"),
                            kolejka->WygenerujZapytanie(TKodZapytania::PobierzAvatarGrupyUzytkownikow, Json::Value(std::move(argv))));
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::Edit5Change()
{
    Button1->setEnabled(!Edit5->text().isEmpty() && ComboBox1->currentIndex() >= 0);
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::Image1Click()
{
    const QString plik = FileChoosers::service()->openFile(
        this, QStringLiteral("Wybierz avatar"),
        QStringLiteral("Graphics (*.png *.gif *.svg *.bmp);;Portable Network Graphics (*.png);;Bitmap (*.bmp);;"
                       "Graphics Interchange Format (*.gif);;All Files (*)"));
    if (!plik.isEmpty())
        PanelAvatara->WczytajObrazekZDyskuIWyswietlWImage(plik);
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::Button1Click()
{
    try {
        const int poziom = ComboBox1->currentIndex();
        if (Edit5->text().isEmpty() || poziom < 0)
            return;
        TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
        if (!kolejka)
            return;
        Json::Object grupa;
        grupa.emplace("display_name_user_group", Json::toJsonString(Edit5->text()));
        grupa.emplace("description", Json::toJsonString(Edit1->text()));
        grupa.emplace("access_objects_level", poziom + 1);
        grupa.emplace("avatar", Json::toJsonString(Base64Obrazka()));

        Json::Array argv;
        int kod = TKodZapytania::DodajGrupeUzytkownikow;
        if (TrybDodawania()) {
            argv.push_back(std::move(grupa));
            AktualneZadanie = TKodZadania::DodanieGrupy;
        } else {
            // The group is found again by its id: the table may have been fetched anew meanwhile.
            const int indeks = TServerFunctions::getIndexInArrayOfIdGroup(IDEdytowanego);
            if (indeks < 0) {
                DodajBladDoLogu(QStringLiteral("Edytowana grupa nie istnieje już na serwerze!"));
                close();
                return;
            }
            IndeksEdytowanego = indeks;
            argv.push_back(Json::toJsonString(QString::number(IDEdytowanego)));
            argv.push_back(std::move(grupa));
            kod = TKodZapytania::EdytujGrupeUzytkownikow;
            AktualneZadanie = TKodZadania::EdycjaGrupy;
        }
        if (FormSerwerOknoCzekania)
            FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
        kolejka->DodajDoKolejki(QStringLiteral("Grupy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                QStringLiteral("DBForwarding"),
                                kolejka->WygenerujZapytanie(kod, Json::Value(std::move(argv))));
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się wysłać grupy użytkowników!"));
    }
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::Button2Click()
{
    close();
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::closeEvent(QCloseEvent *event)
{
    if (Otwierajacy_)
        Otwierajacy_->setEnabled(true);
    Otwierajacy_ = nullptr;
    if (FormSerwerOknoGlowne)
        FormSerwerOknoGlowne->setEnabled(true);
    event->accept();
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
