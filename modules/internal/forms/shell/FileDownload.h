#pragma once
// The device configurator's download: a check at the configurator's version
// endpoint, the download of the archive it names, and the installation of the
// signed configurator into the program's "Tovask" folder.

#include "SprawdzanieWersji.h"

#include "OknoDialogowe.h"

#include <QUrl>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class TFormFileDownload : public QWidget {
    Q_OBJECT
public:
    TFormFileDownload();
    ~TFormFileDownload() override;

    // The configurator's executable name inside the archive and once installed.
    static constexpr const char *NazwaKonfiguratora = "Tovask";

    QUrl AdresSerweraWersji = SprawdzanieWersji::AdresSerweraWersji();

    // Opens the window over F and starts the check and the download into Sciezka.
    virtual void PokazOkno(QWidget *OknoZKtoregoPokazalem, const QString &Sciezka);
    virtual void ProceduraInstlacji();

    QLabel *Label2 = nullptr;
    QWidget *PanelPostepu = nullptr;
    QLabel *LabelStatus = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *LabelPostep = nullptr;
    QPushButton *Button2 = nullptr; // "Anuluj"
    QPushButton *Button1 = nullptr; // "OK"

public slots:
    void Button2Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString Tekst(int Id) const;
    void PoOdpowiedzi(int Status, const QByteArray &Odpowiedz);
    void OnProgress(int Status, qint64 Odebrane, qint64 Razem);
    QString NazwaArchiwum() const;

    QString Sciezka;
    TOtwierajacy FormaZKtorejPokazalem;
    QString InfoPobraneWersja;
    QString InfoPobraneLinkDoPobrania;
    // Each opening counts: answers and downloads of an earlier opening are ignored.
    quint64 Otwarcie_ = 0;
};

extern TFormFileDownload *FormFileDownload;
