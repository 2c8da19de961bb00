#pragma once
// The program's own update: a check at the maker's version endpoint, the
// download of the archive it names and the installation of the signed program
// it holds over the running one.

#include "SprawdzanieWersji.h"

#include "OknoDialogowe.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class TFormUpdate;

// The download's progress reports, shown in the update window.
class TCallbackObject {
public:
    explicit TCallbackObject(TFormUpdate *Okno) : Okno_(Okno) {}
    // Status: 1 finding, 2 connecting, 4 beginning, 5 receiving, 6 complete.
    void OnProgress(int Status, qint64 Odebrane, qint64 Razem);

private:
    QPointer<TFormUpdate> Okno_;
};

class TFormUpdate : public QWidget {
    Q_OBJECT
public:
    TFormUpdate();
    ~TFormUpdate() override;

    // The program's own version and its value.
    static constexpr const char *WersjaProgramu = KESTROVA_VERSION;
    static constexpr int WartoscWersjiProgramu = 103;
    // The executable's name in the program's folder and in the archive's folder.
    static constexpr const char *NazwaPlikuProgramu = "Kestrova";

    QString InfoPobraneWersja;
    QString InfoPobraneDataUploadu;
    QString InfoPobraneIkonaDoPobrania;
    QString InfoPobraneLinkDoPobrania;
    int InfoObrobioneWersja = 0;
    int WersjaAktualna = 0;
    int CzasSprawdzeniaUpdate = 0;

    // Settings and platform hooks (tests set their own).
    QUrl AdresSerweraWersji = SprawdzanieWersji::AdresSerweraWersji();
    // The executable's folder: the archive goes there and the program is replaced there.
    QString FolderProgramu;
    std::function<bool()> PolaczenieZInternetem;
    std::function<bool(const QString &Program)> UruchomProgram;
    std::function<void()> ZakonczAplikacje;

    virtual void ProceduraInstlacjiNowejWersji();
    // Opens the window over OknoZKtoregoPokazuje (centred on the screen without
    // one) and starts a check when CzyWyslacRozkaz.
    virtual void PokazOkno(QWidget *OknoZKtoregoPokazuje, bool CzyWyslacRozkaz);
    // One check in the background (the start menu's): silent unless a newer
    // version is found.
    void SprawdzWTle();

    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Button3 = nullptr;
    QWidget *PanelPostepu = nullptr;
    QLabel *LabelStatus = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *LabelPostep = nullptr;
    QWidget *PanelInstalacji = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button1 = nullptr;

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class TCallbackObject;
    QString Tekst(int Id) const;
    void FormShow();
    void WyslijRozkaz();
    void UruchomSprawdzanie();
    void PoOdpowiedzi(int Status, const QByteArray &Odpowiedz);
    void Porownaj();
    // The check failed: the window says so and its buttons work again.
    void SprawdzenieNieudane();
    QString NazwaArchiwum() const;

    TOtwierajacy OknoZKtoregoPokazalem;
    bool BezOknaWywolujacego_ = false;
};

extern TFormUpdate *FormUpdate;
