#pragma once
// The splash window: shown while the program starts, it checks that the
// system provides what the program needs from outside, then after 20 ticks of
// its timer gives way to the start menu.

#include <QString>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QTimer;
class TActivityIndicator;

class TFormStart : public QWidget {
    Q_OBJECT
public:
    // Ticks of TimerRozpakowywania after which the start menu is shown.
    static constexpr int LiczbaTykniec = 20;
    static constexpr int InterwalTimeraMs = 100;

    TFormStart();
    ~TFormStart() override;

    // Ticks of the splash timer since the show.
    quint16 CzasUruchamiania = 0;

    // Whether TLS can be used; QSslSocket::supportsSsl unless a test sets another.
    std::function<bool()> ObslugaTLS;
    // The full path of a program found on PATH, or an empty text;
    // QStandardPaths::findExecutable unless a test sets another.
    std::function<QString(const QString &)> ZnajdzProgram;

    QFrame *Panel1 = nullptr;
    QLabel *LabelRok = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QFrame *PanelInstalacji = nullptr;
    QLabel *LabelNazwa = nullptr;
    QLabel *lbl6 = nullptr;
    TActivityIndicator *ActivityIndicator1 = nullptr;
    QLabel *LabelWersja = nullptr;
    // Interval InterwalTimeraMs; tests may shorten it.
    QTimer *TimerRozpakowywania = nullptr;

public slots:
    void TimerRozpakowywaniaTimer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // The system's TLS library stands in for library files written beside the
    // executable: only its presence is checked, and its absence logged.
    void RozpakujBibliotekiSSL();
    // The system's GIS conversion tools stand in for an unpacked tool tree: only
    // their presence is checked, and their absence logged.
    void RozpakujGDAL();

    bool m_kursorUstawiony = false;
};

extern TFormStart *FormStart;
