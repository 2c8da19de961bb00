#include "SerwerOknoGrupUzytkownikowNowaGrupa.h"

#include "AvatarBox.h"
#include "PobieranieAvatara.h"
#include "StronaKont.h"
#include "Communication.h"
#include "KodyZapytan.h"
#include "KursorOczekiwania.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "PolaFormularza.h"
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
#include <QVBoxLayout>

TFormSerwerOknoGrupUzytkownikowNowaGrupa *FormSerwerOknoGrupUzytkownikowNowaGrupa = nullptr;

TFormSerwerOknoGrupUzytkownikowNowaGrupa::TFormSerwerOknoGrupUzytkownikowNowaGrupa()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    QVBoxLayout *uklad = UkladDialogu(this, "FormSerwerOknoGrupUzytkownikowNowaGrupa", 10);
    Label2 = NaglowekDialogu(this, QString(), 1.15);
    uklad->addWidget(Label2);

    QHBoxLayout *srodek = RzadZAvatarem(this, PanelAvatara);
    PanelAvatara->TekstNieobslugiwanegoFormatu = QStringLiteral(
        "Nie obsługiwany format plików graficznych. Obecnie jako avatar można użyć tylko formatu .PNG lub .BMP.");
    PanelAvatara->StylNieobslugiwanegoFormatu = MB_OK | MB_ICONWARNING | MB_TOPMOST;
    PanelAvatara->FiltrZapisu =
        QStringLiteral("Obrazy (*.png *.bmp *.svg *.gif *.jpg *.jpeg);;Wszystkie pliki (*)");

    auto *siatka = new QGridLayout;
    siatka->setVerticalSpacing(6);
    Edit5 = PoleTekstowe(this, "Edit5", QStringLiteral("Nazwa grupy"), 50);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("Poziom dostępu"));
    for (int i = 1; i <= 5; ++i)
        ComboBox1->addItem(QStringLiteral("Poziom dostępu %1").arg(i));
    ComboBox1->setCurrentIndex(-1);
    Edit1 = PoleTekstowe(this, "Edit1", QStringLiteral("Opis grupy"), 50);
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

    uklad->addLayout(PolaFormularza::PrzyciskiDialogu(this, QStringLiteral("Dodaj"), &Button1, &Button2));
    Button1->setEnabled(false);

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

    Avatar_ = new TPobieranieAvatara(
        PanelAvatara,
        {TKodZadania::AvatarGrupy, TKodZapytania::PobierzAvatarGrupyUzytkownikow,
         QStringLiteral("Pobieranie avatara grupy")},
        [this](qint32 Id) { return isVisible() && !TrybDodawania() && Id == IDEdytowanego; },
        [this] {
            if (isVisible() && !TrybDodawania())
                WczytajObrazekZListyIWyswietlWImage(TServerFunctions::getIndexInArrayOfIdGroup(IDEdytowanego));
        },
        this);

    CeleZakonczenia.FormSerwerOknoGrupUzytkownikowNowaGrupa = TCelSerwerOknoGrupUzytkownikowNowaGrupa{
        .Close = [this] { close(); },
        .IndeksEdytowanego = [this] { return IndeksEdytowanego; },
        .WczytajObrazekZListyIWyswietlWImage = [this](int) { Avatar_->Nadeszlo(); },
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
void TFormSerwerOknoGrupUzytkownikowNowaGrupa::PobierzAvatar(qint32 ID) { Avatar_->Pobierz(ID); }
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
        Otwierajacy_.Przejmij(this, OknoZKtoregoPokazuje);
        OknoDialogowe::PokazNaWierzchu(this);
        Avatar_->Zacznij();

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
    if (DB && IndeksElementuZListy >= 0 && IndeksElementuZListy < DB->SerwerTablicaGrupUzytkownikow.size()) {
        const TGroup &grupa = DB->SerwerTablicaGrupUzytkownikow.at(IndeksElementuZListy);
        Avatar_->Pokaz(grupa.ID, grupa.Avatar);
    }
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::Edit5Change()
{
    Button1->setEnabled(!Edit5->text().isEmpty() && ComboBox1->currentIndex() >= 0);
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::Image1Click()
{
    WybierzAvatar(this, PanelAvatara);
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::Button1Click()
{
    try {
        const int poziom = ComboBox1->currentIndex();
        if (Edit5->text().isEmpty() || poziom < 0)
            return;
        if (!SerwerWatekKolejkaZapytan)
            return;
        Json::Object grupa;
        grupa.emplace("display_name_user_group", Json::toJsonString(Edit5->text()));
        grupa.emplace("description", Json::toJsonString(Edit1->text()));
        grupa.emplace("access_objects_level", poziom + 1);
        grupa.emplace("avatar", Json::toJsonString(Base64Obrazka()));

        Json::Array argv;
        int kod = TKodZapytania::DodajGrupeUzytkownikow;
        int zadanie = TKodZadania::DodanieGrupy;
        if (TrybDodawania()) {
            argv.push_back(std::move(grupa));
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
            zadanie = TKodZadania::EdycjaGrupy;
        }
        WyslijDoBazyZCzekaniem(this, zadanie, QStringLiteral("Grupy"), kod, Json::Value(std::move(argv)));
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
    Otwierajacy_.Oddaj();
    if (FormSerwerOknoGlowne)
        FormSerwerOknoGlowne->setEnabled(true);
    event->accept();
}

void TFormSerwerOknoGrupUzytkownikowNowaGrupa::keyPressEvent(QKeyEvent *event)
{
    if (!ZamknijPoEscape(this, event))
        QWidget::keyPressEvent(event);
}
