/*
 * Asks for a period, a date column and a centre, and turns the matching entries into a report in
 * another window. The window holds two like panels, one per side; an opener fills the centre combo
 * of its side, and the panel's button leads to gerar. That method checks the input, runs the
 * query, fills the report list and totals, and then closes this window. Code common to both sides
 * goes through painel(lado) and the side's profile, so a change there affects both reports.
 */
#include "centres/frmconfrelatorio2.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>

#include "centres/gravacaocentro.h"
#include "centres/perfilcentro.h"
#include "core/linhalancamento.h"
#include "core/totaisestatus.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/frmrelatorio.h"
#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora {

using construcao::botao;
using construcao::rotulo;

frmconfrelatorio2::frmconfrelatorio2(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmconfrelatorio2"));
    // Must exist before the panels are built, since criarPainel uses it to set up the centre
    // combo.
    m_campos = new CamposRegistro(ctx, this, {});
    m_custo = criarPainel(Lado::Pagar);
    m_lucro = criarPainel(Lado::Receber);

    // These members are second names for the widgets inside the two panels, not further widgets.
    // Replacing one here would leave the panel pointing at the old one.
    piccentrocusto = m_custo.pic;
    optdatac = m_custo.optdata;
    optvencc = m_custo.optvenc;
    cbodata1c = m_custo.cbodata1;
    cbodata2c = m_custo.cbodata2;
    cbocentrocusto = m_custo.cbocentro;
    cmdcentrocusto = m_custo.cmdrelatorio;
    cmdcancela1 = m_custo.cmdcancela;
    piccentrolucro = m_lucro.pic;
    optdatal = m_lucro.optdata;
    optvencl = m_lucro.optvenc;
    cbodata1l = m_lucro.cbodata1;
    cbodata2l = m_lucro.cbodata2;
    cbocentrolucro = m_lucro.cbocentro;
    cmdcentrolucro = m_lucro.cmdrelatorio;
    cmdcancela2 = m_lucro.cmdcancela;

    // Both panels lie at the same place; the opener shows one and hides the other.
    auto *pilha = new QStackedLayout(this);
    pilha->setStackingMode(QStackedLayout::StackAll);
    pilha->addWidget(piccentrocusto);
    pilha->addWidget(piccentrolucro);
    // In StackAll mode the layout does not hide the panels that are not current, so both are
    // hidden by hand and neither shows until it is asked for.
    piccentrocusto->hide();
    piccentrolucro->hide();

    connect(cmdcentrocusto, &QPushButton::clicked, this, &frmconfrelatorio2::cmdcentrocusto_Click);
    connect(cmdcentrolucro, &QPushButton::clicked, this, &frmconfrelatorio2::cmdcentrolucro_Click);
    connect(cmdcancela1, &QPushButton::clicked, this, &frmconfrelatorio2::cmdcancela_Click);
    connect(cmdcancela2, &QPushButton::clicked, this, &frmconfrelatorio2::cmdcancela_Click);
}

frmconfrelatorio2::~frmconfrelatorio2() = default;

frmconfrelatorio2::Painel frmconfrelatorio2::criarPainel(Lado lado)
{
    const bool custo = lado == Lado::Pagar;
    const char c = custo ? 'c' : 'l';
    // Adds the side's letter to a base name: "optdata" becomes "optdatac" in the payables panel
    // and "optdatal" in the receivables one, so object names stay distinct within the window.
    const auto nome = [c](const char *base) {
        QString n = QString::fromLatin1(base);
        n.append(QLatin1Char(c));
        return n;
    };
    const QString tipo = custo ? QStringLiteral("custo") : QStringLiteral("lucro");

    Painel p{};
    p.pic = construcao::novo<QFrame>(this, custo ? "piccentrocusto" : "piccentrolucro");
    p.optdata = construcao::novo<QRadioButton>(p.pic, nome("optdata"));
    p.optdata->setText(QStringLiteral("Data de Cadastro"));
    // The entry date is the default. The two radio buttons exclude each other because they share
    // p.pic as parent, so a choice in one panel leaves the other panel alone.
    p.optdata->setChecked(true);
    p.optvenc = construcao::novo<QRadioButton>(p.pic, nome("optvenc"));
    p.optvenc->setText(QStringLiteral("Data de Vencimento"));
    p.cbodata1 = construcao::novo<CampoData>(p.pic, nome("cbodata1"));
    p.cbodata2 = construcao::novo<CampoData>(p.pic, nome("cbodata2"));
    p.cbocentro = construcao::novo<QComboBox>(p.pic, custo ? "cbocentrocusto" : "cbocentrolucro");
    // The centre can be typed as well as picked, which is why gerar reads the text and not the
    // index.
    p.cbocentro->setEditable(true);
    m_campos->comboEscolha(p.cbocentro);
    p.cmdrelatorio = botao(p.pic, custo ? "cmdcentrocusto" : "cmdcentrolucro", QStringLiteral("Visualizar relatório na tela"));
    p.cmdcancela = botao(p.pic, custo ? "cmdcancela1" : "cmdcancela2", QStringLiteral("Cancelar"));

    auto *g = new QGridLayout(p.pic);
    auto *titulo = new QLabel(QStringLiteral("Relatório de Centro de ") + tipo, p.pic);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    g->addWidget(titulo, 0, 0, 1, 4);
    auto *baseado = new QLabel(QStringLiteral("Baseado em:"), p.pic);
    g->addWidget(baseado, 1, 0);
    g->addWidget(p.optdata, 1, 1);
    g->addWidget(p.optvenc, 1, 2, 1, 2);
    g->addWidget(rotulo(p.pic, QStringLiteral("Selecione a data:"), p.cbodata1->editor()), 2, 0);
    g->addWidget(p.cbodata1, 2, 1);
    g->addWidget(rotulo(p.pic, QStringLiteral("e"), p.cbodata2->editor()), 2, 2);
    g->addWidget(p.cbodata2, 2, 3);
    g->addWidget(rotulo(p.pic, QStringLiteral("Selecione o centro de ") + tipo + QLatin1Char(':'), p.cbocentro), 3, 0);
    g->addWidget(p.cbocentro, 3, 1, 1, 3);
    auto *b = new QHBoxLayout;
    b->addWidget(p.cmdrelatorio);
    b->addWidget(p.cmdcancela);
    g->addLayout(b, 4, 0, 1, 4);
    return p;
}

void frmconfrelatorio2::centrocusto()
{
    carregarCentros(Lado::Pagar);
}

void frmconfrelatorio2::centrolucro()
{
    carregarCentros(Lado::Receber);
}

void frmconfrelatorio2::carregarCentros(Lado lado)
{
    QComboBox *combo = painel(lado).cbocentro;
    // Emptied before the read: if the database fails, the combo stays empty and does not offer
    // names from an earlier opening.
    combo->clear();
    combo->setEditText(QString());
    QStringList nomes;
    try {
        ConectarBD(m_ctx);
        nomes = gravacaocentro::centros(m_ctx.estado->conexao, lado, false);
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return;
    }
    combo->addItems(nomes);
    // Selects the last name: with 3 names that is index 2. Without names the index is -1, which
    // means no selection, and gerar then refuses the blank centre.
    combo->setCurrentIndex(int(nomes.size()) - 1);
}

void frmconfrelatorio2::cmdcentrocusto_Click()
{
    m_execucao.executar([this] { gerar(Lado::Pagar); });
}

void frmconfrelatorio2::cmdcentrolucro_Click()
{
    m_execucao.executar([this] { gerar(Lado::Receber); });
}

void frmconfrelatorio2::cmdcancela_Click()
{
    close();
}

// Each check that fails returns with the window still open, so the user can correct the input and
// try again. The report window is opened only after the query has brought back rows.
void frmconfrelatorio2::gerar(Lado lado)
{
    const Painel &p = painel(lado);
    const PerfilCentro &pc = perfilCentro(lado);
    const PerfilLado &pl = pc.lado;
    if (!periodoLegivel(m_ctx.interacao, p.cbodata1, p.cbodata2))
        return;
    // The query needs both ends of the period, so one blank date is enough to stop here.
    if (p.cbodata1->texto().isEmpty() || p.cbodata2->texto().isEmpty()) {
        m_ctx.interacao.mensagem(QStringLiteral("As datas que deseja filtrar devem ser definidas!"), QStringLiteral("Erro"),
                                 Botoes::Ok, Icone::Exclamacao);
        return;
    }
    const QString centro = p.cbocentro->currentText();
    // Trimming serves this test only; the query gets the name exactly as it stands in the box,
    // spaces included.
    if (centro.trimmed().isEmpty()) {
        m_ctx.interacao.mensagem(QStringLiteral("O ") + pc.nomeCentro + QStringLiteral(" deve ser selecionado!"),
                                 QStringLiteral("Finvora"), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    // Read once and used for both the query and the subtitle, so the report's text names the same
    // date column and period that chose its rows.
    const bool porData = p.optdata->isChecked();
    const QDate data1 = p.cbodata1->data(), data2 = p.cbodata2->data();
    const QString texto1 = p.cbodata1->texto(), texto2 = p.cbodata2->texto();

    Recordset rs;
    try {
        ConectarBD(m_ctx);
        // Table and date column come from the fixed profile and choice, never from the user. One
        // pass over the table in key order: through the date index a long period costs a lookup
        // per row and ends up slower than reading the table once. Names equal but for letter case
        // have the same length: comparing lengths first spares the collation most rows.
        rs.Open(QStringLiteral("SELECT * FROM ") + pl.tabelaTexto() + QStringLiteral(" NOT INDEXED WHERE ")
                    + (porData ? QStringLiteral("data") : QStringLiteral("vencimento"))
                    + QStringLiteral(" BETWEEN ? AND ? AND length(descricao) = length(?3) AND descricao = ?3 COLLATE SEMCAIXA"
                                     " ORDER BY \"código\""),
                m_ctx.estado->conexao,
                {data1.toString(QStringLiteral("yyyy/MM/dd")), data2.toString(QStringLiteral("yyyy/MM/dd")), centro});
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return;
    }
    // Being at the beginning and at the end at once means an empty result. It is tested before the
    // report window is opened, so no empty report appears.
    if (rs.bof() && rs.eof()) {
        m_ctx.interacao.info(QStringLiteral("A pesquisa não retornou resultados!"));
        return;
    }

    frmrelatorio *relatorio = m_ctx.mostrar<frmrelatorio>();
    ListaView *lista = relatorio->iniciarLista(lado == Lado::Pagar ? frmrelatorio::Lista::Pagar : frmrelatorio::Lista::Receber);
    relatorio->lbltipo->setText(pc.tipoRelatorio);
    // daysTo counts the steps from the first date to the second: 2024/01/01 to 2024/01/31 gives
    // 30, and the same date twice gives 0.
    relatorio->lblsubtitulo->setText(
        (porData ? QStringLiteral("Relatório gerado entre as datas de ") : QStringLiteral("Relatório gerado entre os vencimentos de "))
        + texto1 + QStringLiteral(" e ") + texto2 + QStringLiteral(" - Período de ") + QString::number(data1.daysTo(data2))
        + QStringLiteral(" dias."));

    // One count serves the reserved space, the length of the progress bar and the number in the
    // totals line.
    const int n = rs.RecordCount();
    TotaisEstatus totais;
    std::vector<LinhaLista> linhas;
    linhas.reserve(size_t(n));
    {
        // The inner block ends the progress object before the list is filled and this window
        // closes.
        Progresso progresso(m_ctx);
        progresso.definirMaximo(n);
        // SELECT * promises no column order to this code, so the positions are looked up by name,
        // once before the loop instead of once per row.
        const int iData = rs.indiceCampo(QStringLiteral("data")), iDescricao = rs.indiceCampo(QStringLiteral("descricao")),
                  iDocumento = rs.indiceCampo(QStringLiteral("documento")), iParte = rs.indiceCampo(pl.colunaParteTexto()),
                  iVencimento = rs.indiceCampo(QStringLiteral("vencimento")), iMoeda = rs.indiceCampo(QStringLiteral("moeda")),
                  iValor = rs.indiceCampo(QStringLiteral("valor")), iEstatus = rs.indiceCampo(QStringLiteral("estatus")),
                  iOrigem = rs.indiceCampo(QStringLiteral("origem")), iInformacoes = rs.indiceCampo(QStringLiteral("informacoes")),
                  iCodigo = rs.indiceCampo(QStringLiteral("código"));
        int i = 0;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            // Raised before use, so the first row shows 1 and the last one n, which fills the bar.
            progresso.definir(++i);
            // The fields are given by position: a swapped pair would still compile and put the
            // text under the wrong heading.
            CamposLinha c{rs.textoNa(iData),   rs.textoNa(iDescricao), rs.textoNa(iDocumento), rs.textoNa(iParte),
                          rs.textoNa(iVencimento), rs.textoNa(iMoeda), rs.textoNa(iValor),   rs.textoNa(iEstatus),
                          rs.textoNa(iOrigem), rs.textoNa(iInformacoes)};
            totais.adicionar(c.estatus, Dinheiro::deTexto(c.valor), RegraEstatus::Exata);
            // The code is not among the fields of c, so it is handed to the row beside the cells.
            linhas.push_back(LinhaLista{linhaLancamento(c, BrancosLinha::SubItens), rs.textoNa(iCodigo), {}});
        }
    }
    lista->preencher(std::move(linhas));
    // The count and the sums come from the rows just read, with no second query, so they agree
    // with the list above them.
    relatorio->lblgeral->setText(QStringLiteral("Total de cadastros no período: ") + QString::number(n) + QStringLiteral(" (entre ")
                                 + texto1 + QStringLiteral(" e ") + texto2 + QStringLiteral(")\n")
                                 + linhaTotais(pc.totalLancamentos, pc.totalConcluido, totais));
    // Reached only when the report has been filled.
    close();
}

} // namespace finvora
