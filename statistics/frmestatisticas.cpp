/*
 * Builds the window that shows status counts and sums above the path and size of the database
 * file, and resets it between runs. The path and size are read once, at the end of the
 * constructor. preparar touches only the title and the figures, so calling it again does not
 * refresh the file details. The numbers themselves are written into pares from outside, after
 * preparar.
 */
#include "statistics/frmestatisticas.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"

namespace finvora {

frmestatisticas::frmestatisticas(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmestatisticas"));
    setWindowTitle(QStringLiteral("Estatisticas"));
    auto *grade = new QGridLayout(this);
    // pares has rows 0 to 11 of the grid to itself. The separator and what follows sit at fixed
    // rows from 12 on, so a taller block would run into them.
    pares.criar(this, grade, 0, legendas::estatisticasDespesas());

    auto *regra = new QFrame(this);
    regra->setFrameShape(QFrame::HLine);
    grade->addWidget(regra, 12, 0);
    lblbdlocal = construcao::novo<QLabel>(this, "lblbdlocal");
    lblbdlocal->setWordWrap(true);
    lblbdlocal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grade->addWidget(construcao::rotulo(this, QStringLiteral("Local do banco de dados:"), lblbdlocal), 13, 0);
    grade->addWidget(lblbdlocal, 14, 0);
    lblbdtamanho = construcao::novo<QLabel>(this, "lblbdtamanho");
    lblbdtamanho->setText(QStringLiteral("XXXXXXXXXX Bytes"));
    auto *linhaTamanho = new QHBoxLayout;
    linhaTamanho->addWidget(construcao::rotulo(this, QStringLiteral("Tamanho do banco de dados:"), lblbdtamanho));
    linhaTamanho->addWidget(lblbdtamanho, 1);
    grade->addLayout(linhaTamanho, 15, 0);
    cmdcancelar = construcao::botao(this, "cmdcancelar", QStringLiteral("OK"));
    auto *linhaBotao = new QHBoxLayout;
    linhaBotao->addStretch(1);
    linhaBotao->addWidget(cmdcancelar);
    grade->addLayout(linhaBotao, 16, 0);
    connect(cmdcancelar, &QPushButton::clicked, this, &frmestatisticas::cmdcancelar_Click);
    // Has to come last: it writes to lblbdlocal and lblbdtamanho, which point nowhere until they
    // are created above.
    Form_Load();
}

frmestatisticas::~frmestatisticas() = default;

void frmestatisticas::Form_Load()
{
    // The file in use: the program folder's in local mode, the shared one in network mode.
    const QString caminho = caminhoBancoDados(m_ctx);
    lblbdlocal->setText(caminho);
    const QFileInfo info(caminho);
    // Asked first because size() gives 0 for a missing file, which would read as an empty
    // database.
    if (info.exists())
        lblbdtamanho->setText(tamanhoEmMegabytes(info.size()));
}

void frmestatisticas::preparar(const QString &titulo, const LegendasEstatus &textos)
{
    setWindowTitle(titulo);
    pares.escreverLegendas(textos);
    pares.zerar();
}

void frmestatisticas::cmdcancelar_Click()
{
    m_ctx.janelas.descarregar(this);
}

} // namespace finvora
