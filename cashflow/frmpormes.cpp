/*
 * Shows one month of payables or receivables in a list with a totals line, picking the rows by
 * matching the year and month inside a text date column. The constructor builds the controls and
 * offers the years; opening the window, pressing the button or changing tabs then ends in
 * carregarMes, which runs the query, fills the list and writes the totals. Two pieces of state
 * steer each load: the hidden lbltipo gives the side and m_ano the year, so both must hold their
 * final value before a load starts. The two derived windows supply only their names, captions and
 * date column, and four service names open them through abrir.
 */
#include "cashflow/frmpormes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/dinheiro.h"
#include "core/lado.h"
#include "core/totaisestatus.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/preparojanela.h"
#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

// The order matters: the tab index plus one is used as the month number in the query. The names
// hold accented letters, so they are read as UTF-8 when the tabs are made.
const char *const nomesMeses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

/// The amount cell: "##,##0.00" when the stored text is an amount, the text as stored when it
/// is not (a currency sign alone included).
QString valorDoMes(const QString &valor)
{
    if (const auto d = Dinheiro::deTexto(valor))
        return d->formatar();
    return valor;
}

} // namespace

// The amounts come in already formatted and are only joined here. For the payables, 3 entries with
// "300,00", "100,00" and "200,00" give "3 cadastros  -  Total de despesas: R$ 300,00  -  Total
// pago: R$ 100,00  -  Total pendente: R$ 200,00".
QString textoTotaisMes(bool pagar, qint64 quantidade, const QString &total, const QString &pago,
                       const QString &pendente)
{
    return QString::number(quantidade)
        + (pagar ? QStringLiteral(" cadastros  -  Total de despesas: R$ ") : QStringLiteral(" cadastros  -  Total de receitas: R$ "))
        + total + (pagar ? QStringLiteral("  -  Total pago: R$ ") : QStringLiteral("  -  Total recebido: R$ ")) + pago
        + QStringLiteral("  -  Total pendente: R$ ") + pendente;
}

JanelaPorMes::JanelaPorMes(Contexto &ctx, Forma forma, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_forma(std::move(forma))
{
    // The argument was moved into m_forma, so from here on only the member may be read.
    setObjectName(QString::fromLatin1(m_forma.nomeClasse));
    setWindowTitle(m_forma.tituloProjeto);
    resize(1000, 560);

    meses = construcao::novo<QTabBar>(this, "meses");
    meses->setExpanding(false);
    for (const char *m : nomesMeses)
        meses->addTab(QString::fromUtf8(m));
    lstlista = construcao::novo<ListaView>(this, "lstlista");
    const QString tagData = QString::fromLatin1(ColunaLista::TagData);
    // The column order is a contract with carregarMes, which fills the ten cells by position. The
    // ID column has width 0: the code is in the row but takes no room on screen.
    lstlista->definirColunas({{QStringLiteral("ID"), 0, Qt::AlignLeft, {}},
                              {QStringLiteral("Data"), 2540, Qt::AlignLeft, tagData},
                              {QStringLiteral("Plano de conta / Descrição"), 7038, Qt::AlignLeft, {}},
                              {QStringLiteral("Documento"), 3245, Qt::AlignLeft, {}},
                              {QStringLiteral("Fornecedor"), 4128, Qt::AlignLeft, {}},
                              {QStringLiteral("Venc."), 2540, Qt::AlignLeft, tagData},
                              {QStringLiteral("Valor"), 2010, Qt::AlignLeft, QString::fromLatin1(ColunaLista::TagDinheiro)},
                              {QStringLiteral("Estatus"), 2540, Qt::AlignLeft, {}},
                              {QStringLiteral("Conta Origem"), 3775, Qt::AlignLeft, {}},
                              {QStringLiteral("Informações"), 4480, Qt::AlignLeft, {}}});
    lblest = construcao::novo<QLabel>(this, "lblest");
    lblest->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cboano = construcao::novo<QComboBox>(this, "cboano");
    cmdverificar = construcao::botao(this, "cmdverificar", QStringLiteral("Verificar contas no ano selecionado"));
    lbltipo = construcao::novo<QLabel>(this, "lbltipo");
    lbltipo->setText(QStringLiteral("Label2"));
    lbltipo->hide();

    auto *v = new QVBoxLayout(this);
    v->addWidget(meses);
    v->addWidget(lstlista, 1);
    v->addWidget(lblest);
    auto *linha = new QHBoxLayout;
    linha->addWidget(construcao::rotulo(this, QStringLiteral("Selecione o ano:"), cboano));
    linha->addWidget(cboano);
    linha->addStretch(1);
    linha->addWidget(cmdverificar);
    v->addLayout(linha);

    // The year is picked from the list; the openers may still write any year into it.
    m_campos = new CamposRegistro(ctx, this, [](int) {});
    m_campos->comboEscolha(cboano, true);

    // Load: the current year is kept, the years 2000 to 2150 are offered.
    m_ano = m_ctx.relogio.hoje().toString(QStringLiteral("yyyy"));
    QStringList anos;
    for (int a = 2000; a <= 2150; ++a)
        anos << QString::number(a);
    cboano->addItems(anos);

    // Connected last on purpose: adding the first tab already changes the current index, and a
    // load at that point would run before the list and labels exist.
    connect(meses, &QTabBar::currentChanged, this, &JanelaPorMes::meses_Click);
    connect(cmdverificar, &QPushButton::clicked, this, &JanelaPorMes::cmdverificar_Click);
}

JanelaPorMes::~JanelaPorMes() = default;

bool JanelaPorMes::pagar() const
{
    // An exact comparison, case included. Any other text, the initial "Label2" too, means
    // receivables, so the opener has to write the side before the first load.
    return lbltipo->text() == QLatin1StringView("pagar");
}

void JanelaPorMes::abrir()
{
    // The clock is read again: a window built on 31 December and opened the next day loads the new
    // year.
    m_ano = m_ctx.relogio.hoje().toString(QStringLiteral("yyyy"));
    carregarinicio();
}

void JanelaPorMes::carregarinicio()
{
    {
        // Selecting the tab does not load it too: January is loaded once, below.
        const QSignalBlocker bloqueio(meses);
        meses->setCurrentIndex(0);
    }
    // The explicit call is needed even without the blocker: if January is already the current tab,
    // setCurrentIndex changes nothing and sends no signal.
    carregarMes(1);
}

void JanelaPorMes::meses_Click(int indice)
{
    // The tab bar reports -1 when no tab is current. Index 0 is January, month 1.
    if (indice >= 0)
        carregarMes(indice + 1);
}

void JanelaPorMes::cmdverificar_Click()
{
    // Picking a year in the combo alone reloads nothing, and the tabs go on using the old year
    // until this line copies the new one. Caption and list then change together.
    m_ano = cboano->currentText();
    setWindowTitle((pagar() ? m_forma.tituloPagar : m_forma.tituloReceber) + m_ano);
    carregarinicio();
}

void JanelaPorMes::carregarMes(int mes)
{
    const bool ehPagar = pagar();
    const PerfilLado &p = perfil(ehPagar ? Lado::Pagar : Lado::Receber);
    TotaisEstatus t;
    std::vector<LinhaLista> linhas;
    // Cleared before the database is touched, so rows of the previous month do not stay under the
    // new tab if the read fails.
    lstlista->limpar();

    ConectarBD(m_ctx);
    // A shared copy of the pointer keeps the connection object alive for the whole read.
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    if (conexao && conexao->aberta()) {
        try {
            // Column and table names come from the side's profile and the window's form; only the
            // pattern is bound. Year "2024" and month 3 give "%2024/03/%", which matches
            // "2024/03/15". The month is padded to two digits because "/3/" would not match
            // "/03/".
            Recordset rs;
            rs.Open(QStringLiteral("SELECT \"código\", data, descricao, documento, ") + p.colunaParteTexto()
                        + QStringLiteral(", vencimento, valor, estatus, origem, informacoes FROM ") + p.tabelaTexto()
                        + QStringLiteral(" WHERE ") + m_forma.colunaData + QStringLiteral(" LIKE ?"),
                    conexao,
                    {QString(QLatin1Char('%') + m_ano + QLatin1Char('/')
                             + QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')) + QStringLiteral("/%"))});
            linhas.reserve(size_t(rs.RecordCount()));
            for (; !rs.eof(); rs.MoveNext()) {
                // Fields are read by their place in the SELECT above, from 0 for the code to 9 for
                // informacoes; changing that list means changing these numbers.
                const QString valor = rs.textoNa(6);
                const QString estatus = rs.textoNa(7);
                LinhaLista l;
                l.chave = rs.textoNa(0);
                l.textos = {l.chave,        rs.textoNa(1),     rs.textoNa(2), rs.textoNa(3), rs.textoNa(4),
                            rs.textoNa(5),  QStringLiteral("R$ ") + valorDoMes(valor), estatus, rs.textoNa(8),
                            rs.textoNa(9)};
                linhas.push_back(std::move(l));
                // The total takes the stored amount, not the cell text with its "R$ " in front.
                t.adicionar(estatus, valor, RegraEstatus::Exata);
            }
        } catch (const ErroBD &e) {
            // A month that could not be read is never shown as an empty one.
            m_ctx.interacao.erro(e.descricao());
            // Rows and totals are dropped together, so a read that breaks off halfway leaves no
            // partial month or partial sum.
            linhas.clear();
            t = TotaisEstatus();
        }
    }
    // One batch: the month is filled whole, with no yield in between.
    lstlista->preencher(std::move(linhas));
    lblest->setText(textoTotaisMes(ehPagar, t.quantidade, t.total.formatar(), t.concluido.formatar(),
                                   t.pendente.formatar()));
}

frmpormes::frmpormes(Contexto &ctx, QWidget *parent)
    : JanelaPorMes(ctx,
                   {"frmpormes", QStringLiteral("Contas separadas por mês"), QStringLiteral("data"),
                    QStringLiteral("Visualizando contas a pagar separadas por mês - ano de "),
                    QStringLiteral("Visualizando contas a receber separadas por mês - ano de ")},
                   parent)
{
}

// Same window, other column: an entry dated 2024/01/20 and due 2024/02/10 is under Janeiro in
// frmpormes and under Fevereiro here.
frmvenpormes::frmvenpormes(Contexto &ctx, QWidget *parent)
    : JanelaPorMes(ctx,
                   {"frmvenpormes", QStringLiteral("Vencimentos por mês"), QStringLiteral("vencimento"),
                    QStringLiteral("Visualizando vencimentos de contas a pagar separadas por mês - ano de "),
                    QStringLiteral("Visualizando vencimentos de contas a receber separadas por mês - ano de ")},
                   parent)
{
}

void registrarPorMes(Contexto &ctx)
{
    // The lambdas run long after this function has returned. They hold a pointer to the context,
    // which must outlive them, and a pointer to a string literal, which lasts as long as the
    // program.
    Contexto *c = &ctx;
    for (const char16_t *nome : {u"frmpormes/pagar", u"frmpormes/receber"})
        ctx.servicos.registrar(Subsistema::Mensal, QString::fromUtf16(nome),
                               [c, nome] { abrirPreparada<frmpormes>(*c, nome, &JanelaPorMes::abrir); });
    for (const char16_t *nome : {u"frmvenpormes/pagar", u"frmvenpormes/receber"})
        ctx.servicos.registrar(Subsistema::Mensal, QString::fromUtf16(nome),
                               [c, nome] { abrirPreparada<frmvenpormes>(*c, nome, &JanelaPorMes::abrir); });
}

} // namespace finvora
