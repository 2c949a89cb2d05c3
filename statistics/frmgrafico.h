#pragma once
#include <QWidget>

#include "statistics/figurasestatus.h"

class QPushButton;

namespace finvora {

struct Contexto;
class Grafico;

/// The window every chart is shown in: a bar chart of three values on the left, six figures on
/// the right, and its printout.
class frmgrafico final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmgrafico)
public:
    explicit frmgrafico(Contexto &ctx, QWidget *parent = nullptr);
    ~frmgrafico() override;

    /// Back to the design: its captions, six pairs shown reading "0", chart rows 0 with the
    /// design row labels. Every filler starts from here, so no chart keeps what another left.
    void restaurarProjeto();
    /// Sets rows 1 to 3 of the chart from whole numbers.
    void definirLinhas(qint64 linha1, qint64 linha2, qint64 linha3);

    Grafico *mgrafico;
    ParesEstatus pares;
    QPushButton *cmdImprimir;
    QPushButton *cmdsair;

    /// Chart size on the page, in twips.
    static constexpr double LarguraTwips = 7935;
    static constexpr double AlturaTwips = 7215;

private:
    void cmdImprimir_Click();
    void cmdsair_Click();

    Contexto &m_ctx;
};

} // namespace finvora
