#include "app/map/MapEditorEditLayer.h"

#include "KodyZapytan.h"
#include "app/map/EditLayer.h"
#include "Centrowanie.h"
#include "StrzalkiUpDown.h"
#include "WyborKoloru.h"

#include "Communication.h"
#include "Log.h"
#include "NumberEdits.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TFormMapEditorEditLayer *FormMapEditorEditLayer = nullptr;

namespace {


QLabel *naglowek(QWidget *rodzic)
{
    auto *l = new QLabel(QStringLiteral("Edytuj warstwę"), rodzic);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    return l;
}

} // namespace

TFormMapEditorEditLayer::TFormMapEditorEditLayer()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormMapEditorEditLayer"));
    setWindowTitle(QStringLiteral("Kestrova - Edytuj warstwę"));
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    Panele = new QStackedWidget(this);
    uklad->addWidget(Panele);

    Panel3 = new QWidget(Panele);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto *u3 = new QVBoxLayout(Panel3);
    u3->setContentsMargins(16, 12, 16, 12);
    u3->addWidget(naglowek(Panel3));
    auto *siatka = new QGridLayout;
    siatka->setVerticalSpacing(10);
    siatka->addWidget(new QLabel(QStringLiteral("Nazwa warstwy:"), Panel3), 0, 0);
    Label4 = new QLabel(Panel3);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setTextFormat(Qt::PlainText);
    siatka->addWidget(Label4, 0, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Kolor warstwy:"), Panel3), 1, 0);
    RzColorEdit1 = new TWyborKoloru(Panel3);
    RzColorEdit1->setObjectName(QStringLiteral("RzColorEdit1"));
    siatka->addWidget(RzColorEdit1, 1, 1, Qt::AlignLeft);
    siatka->addWidget(new QLabel(QStringLiteral("Grubość linii:"), Panel3), 2, 0);
    auto *grubosc = new QHBoxLayout;
    grubosc->setSpacing(0);
    Edit6 = new QLineEdit(Panel3);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setMaxLength(2);
    Edit6->setValidator(new QIntValidator(0, 99, Edit6));
    Edit6->setFixedWidth(40);
    UpDown1 = new TUpDown(Panel3);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    grubosc->addWidget(Edit6);
    grubosc->addWidget(UpDown1);
    grubosc->addStretch(1);
    siatka->addLayout(grubosc, 2, 1);
    siatka->setColumnStretch(1, 1);
    u3->addLayout(siatka);
    u3->addStretch(1);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), Panel3);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("Zapisz"), Panel3);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setEnabled(false);
    przyciski->addWidget(Button2);
    przyciski->addWidget(Button1);
    u3->addLayout(przyciski);
    Panele->addWidget(Panel3);

    Panel4 = new QWidget(Panele);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *u4 = new QVBoxLayout(Panel4);
    u4->setContentsMargins(16, 12, 16, 12);
    u4->addWidget(naglowek(Panel4));
    ActivityIndicator1 = new TActivityIndicator(Panel4);
    ActivityIndicator1->setObjectName(QStringLiteral("ActivityIndicator1"));
    u4->addWidget(ActivityIndicator1, 1, Qt::AlignCenter);
    Panele->addWidget(Panel4);
    Panele->setCurrentWidget(Panel3);
    resize(360, 200);

    connect(Button1, &QPushButton::clicked, this, &TFormMapEditorEditLayer::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormMapEditorEditLayer::Button2Click);
    connect(UpDown1, &TUpDown::Click, this,
            [this](TPrzyciskStrzalki b) { UpDown1Click(b == TPrzyciskStrzalki::Gora); });
    connect(Edit6, &QLineEdit::textChanged, this, &TFormMapEditorEditLayer::Edit6Change);

    CeleZakonczenia.FormMapEditorEditLayer = TCelMapEditorEditLayer{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int Wynik) { WynikOperacji = Wynik; },
        .Close = [this] { close(); },
        .IndeksElementu = [this] { return IndeksElementu; },
    };
}

TFormMapEditorEditLayer::~TFormMapEditorEditLayer()
{
    CeleZakonczenia.FormMapEditorEditLayer.reset();
    if (m_kursor)
        QApplication::restoreOverrideCursor();
    if (FormMapEditorEditLayer == this)
        FormMapEditorEditLayer = nullptr;
}

void TFormMapEditorEditLayer::PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int Indeks, int X, int Y)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        QWidget *forma = FormaZKtorejPokazuje == this ? nullptr : FormaZKtorejPokazuje;
        if (X < 0 || Y < 0) {
            if (forma) {
                WycentrujNad(this, forma);
            }
        } else {
            move(X, Y);
        }
        if (forma)
            forma->setEnabled(false);
        FormaZKtorejPokazalem = forma;
        setEnabled(true);
        WynikOperacji = 0;
        Panele->setCurrentWidget(Panel3);
        ActivityIndicator1->setAnimate(false);
        show();
        raise();
        if (Tryb == QLatin1String("Edytuj") && DB && Indeks >= 0 && Indeks < DB->SerwerTablicaWarstw.size()) {
            const TLayer &w = DB->SerwerTablicaWarstw.at(Indeks);
            IndeksElementu = Indeks;
            IdWarstwy = w.ID;
            Label4->setText(w.FileName);
            RzColorEdit1->UstawKolor(w.Color);
            Edit6->setText(QString::number(w.StrokeWidth));
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna edycji warstwy"));
    }
    QApplication::restoreOverrideCursor();
}

void TFormMapEditorEditLayer::ZapiszZmiany()
{
    const int indeks = IndeksElementu < 0 ? -1 : TServerFunctions::getIndexInArrayOfIdLayer(IdWarstwy);
    if (indeks < 0) {
        close();
        return;
    }
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    IndeksElementu = indeks;
    const TLayer &w = DB->SerwerTablicaWarstw.at(indeks);
    if (!m_kursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_kursor = true;
    }
    Panele->setCurrentWidget(Panel4);
    ActivityIndicator1->setAnimate(true);
    AktualneZadanie = TKodZadania::ZapisStyluWarstwyZEdytora;
    kolejka->DodajDoKolejki(QStringLiteral("Edycja warstwy"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                            QStringLiteral("gis_edit_layer"),
                            kolejka->WygenerujZapytanie(TKodZapytania::EdytujWarstwe, TrescEdycjiWarstwy(w.ID, RzColorEdit1->Kolor(),
                                                                                            Edit6->text().toInt())));
}

void TFormMapEditorEditLayer::Button1Click()
{
    WynikOperacji = 43;
    ZapiszZmiany();
}

void TFormMapEditorEditLayer::Button2Click()
{
    close();
}

void TFormMapEditorEditLayer::UpDown1Click(bool Gora)
{
    ZmienLiczbeStrzalka(Gora ? TPrzyciskStrzalki::Gora : TPrzyciskStrzalki::Dol, Edit6, 1, 10);
}

void TFormMapEditorEditLayer::Edit6Change()
{
    Button1->setEnabled(!Edit6->text().isEmpty());
}

void TFormMapEditorEditLayer::closeEvent(QCloseEvent *event)
{
    Label4->clear();
    if (m_kursor) {
        QApplication::restoreOverrideCursor();
        m_kursor = false;
    }
    ActivityIndicator1->setAnimate(false);
    if (FormaZKtorejPokazalem)
        FormaZKtorejPokazalem->setEnabled(true);
    FormaZKtorejPokazalem = nullptr;
    event->accept();
}
