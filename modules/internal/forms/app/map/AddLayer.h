#pragma once
// The layer import dialog: a DXF drawing becomes a GIS layer of the server.
// The drawing is converted by the GDAL tools (ogr2ogr to an ESRI shapefile in
// WGS 84, ogrinfo for its summary), the shapefile is packed into
// "dat/tmp/file.zip" as the one entry "file.shp", the server is asked to make
// the layer ("add_alocation_layer") and the request road then uploads the zip
// with the id it answered.
//
// The tools run with QProcess and an argument list, never through a shell; the
// file names are arguments of their own, given as absolute paths. The
// conversion writes into a fresh folder under "dat/tmp", removed when it ends.

#include "OknoDialogowe.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProcess;
class QPushButton;
class QTemporaryDir;
class QTimer;
class TFormAddLayer;
class TUpDown;
class TWyborKoloru;

// The conversion of one drawing, step after step on the interface thread, each
// tool started asynchronously and bounded in time. Frees itself when it ends.
class TKonwertujWarstwe : public QObject {
    Q_OBJECT
public:
    TKonwertujWarstwe(TFormAddLayer *Okno, const QString &PlikDXF, qint64 RozmiarPliku);
    ~TKonwertujWarstwe() override;

    QString PlikDXF;
    QString PlikPodsumowujacy; // the ogrinfo summary
    QString PlikDocelowy;      // the shapefile
    qint64 RozmiarPliku = 0;
    // Time each tool may take (ms).
    int CzasNaNarzedzie = 50000;

    void Execute();

signals:
    // The request was queued (true) or the import ended with a message (false).
    void Zakonczony(bool Wyslano);

private:
    void Uruchom(const QString &Program, const QStringList &Argumenty, const QString &PlikWyjscia,
                 void (TKonwertujWarstwe::*Dalej)());
    void PoKonwersji();
    void PoPodsumowaniu();
    void Przerwij(const QString &Komunikat);
    void Postep(int Ile);
    void Napis(const QString &Tekst);

    QPointer<TFormAddLayer> m_okno;
    std::unique_ptr<QTemporaryDir> m_folder;
    QProcess *m_proces = nullptr;
    QTimer *m_limit = nullptr;
    QString m_ogr2ogr, m_ogrinfo;
    bool m_koniec = false;
};

class TFormAddLayer : public QWidget {
    Q_OBJECT
public:
    TFormAddLayer();
    ~TFormAddLayer() override;

    // The tools' full paths; QStandardPaths::findExecutable unless a test sets another.
    static std::function<QString(const QString &Nazwa)> ZnajdzProgram;

    int Id = -1;
    int WynikOperacji = 0;
    qint64 RozmiarPliku = -1;
    QString SummaryCount;
    QString SummaryBBOX;
    TOtwierajacy FormaZKtorejPokazalem;
    // The conversion running now, or null.
    QPointer<TKonwertujWarstwe> Konwersja;

    virtual void PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int IndeksElementu);
    virtual void RunCommand() {}
    virtual void WczytajPlikWarstwy(const QString &Plik);
    virtual void SprawdzCzyOdblokowacButton();
    virtual QString ZwrocTypProjekcji() const;
    virtual QString ZwrocTypElementow() const;
    virtual void DodajWarstwe();
    virtual void WyswietlGrupySystemu();
    // Reads the feature count and the extent of an ogrinfo summary into
    // SummaryCount and SummaryBBOX; false when either is missing.
    virtual bool WczytajPlikPodsumowania(const QString &FileName);

    // Packs FileName into Archiwum (made anew) as the one entry "file.shp", Deflate.
    static bool SpakujPlik(const QString &FileName, const QString &Archiwum);
    // The arguments of the two tools.
    static QStringList ArgumentyOgr2ogr(const QString &TypElementow, const QString &Uklad, const QString &PlikDXF,
                                        const QString &PlikSHP);
    static QStringList ArgumentyOgrinfo(const QString &PlikSHP);
    // The ids of the ticked user groups, in list order.
    QList<int> ZaznaczoneGrupy() const;
    // Builds the "add_alocation_layer" object and queues it (task 55).
    void WyslijWarstwe();

    QLineEdit *Edit1 = nullptr;
    QPushButton *Button4 = nullptr;
    QWidget *GridPanel2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr; // "Typ elementów w warstwie:"
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    TWyborKoloru *RzColorEdit1 = nullptr;
    QLineEdit *Edit6 = nullptr;
    TUpDown *UpDown1 = nullptr;
    QListWidget *RzCheckList1 = nullptr;
    QPushButton *Button1 = nullptr; // "Dodaj"
    QPushButton *Button2 = nullptr; // "Anuluj"

public slots:
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void UpDown1Click(bool Gora);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

extern TFormAddLayer *FormAddLayer;
