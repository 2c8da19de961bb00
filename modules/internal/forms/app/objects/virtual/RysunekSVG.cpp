#include "RysunekSVG.h"

#include <QPainter>

TRysunekSVG::TRysunekSVG(QWidget *parent) : QWidget(parent)
{
    m_renderer.setAspectRatioMode(Qt::KeepAspectRatio);
}

void TRysunekSVG::UstawSVG(const QStringList &Linie)
{
    m_linie = Linie;
    m_zLinii = true;
    m_nieaktualny = true;
    update();
}

void TRysunekSVG::UstawSVGTekst(const QByteArray &Dane)
{
    m_linie.clear();
    m_dane = Dane;
    m_zLinii = false;
    m_nieaktualny = true;
    update();
}

void TRysunekSVG::Wyczysc()
{
    UstawSVGTekst(QByteArray());
}

QByteArray TRysunekSVG::TekstSVG() const
{
    if (m_zLinii && m_nieaktualny)
        renderer();
    return m_dane;
}

bool TRysunekSVG::CzyPusty() const
{
    return m_zLinii ? m_linie.isEmpty() : m_dane.isEmpty();
}

QSvgRenderer &TRysunekSVG::renderer() const
{
    if (m_nieaktualny) {
        m_nieaktualny = false;
        if (m_zLinii)
            m_dane = SynoptykaTekstDoRysowania(m_linie);
        if (m_dane.isEmpty())
            m_renderer.load(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
        else
            m_renderer.load(m_dane);
        m_renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    }
    return m_renderer;
}

std::optional<QRectF> TRysunekSVG::ObszarElementu(const QString &ID)
{
    QSvgRenderer &r = renderer();
    if (!r.isValid() || ID.isEmpty() || !r.elementExists(ID))
        return std::nullopt;
    return r.boundsOnElement(ID);
}

std::optional<QRectF> TRysunekSVG::ZmierzElement(const QString &Linia, const QString &ID)
{
    const QByteArray doc = SynoptykaTekstDoRysowania(
        {QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\">"), Linia, QStringLiteral("</svg>")});
    QSvgRenderer r(doc);
    if (!r.isValid() || ID.isEmpty() || !r.elementExists(ID))
        return std::nullopt;
    return r.boundsOnElement(ID);
}

void TRysunekSVG::paintEvent(QPaintEvent *)
{
    QSvgRenderer &r = renderer();
    if (!r.isValid() || CzyPusty())
        return;
    QPainter p(this);
    r.render(&p, QRectF(rect()));
}
