/*
 * Lets the user choose a period on one of four tabs and shows each account's expenses, income and
 * balance for it, with the totals below. Every "Ver" button turns the inputs of its tab into a
 * PeriodoRelacao and passes it to executar together with that tab's list and totals label.
 * executar does the database work for all of them: it gets a connection, reads the accounts,
 * computes the sums and then fills the widgets. Each tab keeps its own result, so running one
 * leaves the others unchanged.
 */
#include "accounts/frmrelacaodesluc.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "accounts/extrato.h"
#include "core/datas.h"
#include "foundation/camposregistro.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "platform/listaview.h"

namespace finvora {

namespace {

// Returns the widget with its own type, so that creating, naming and assigning it fit in one
// expression.
template <class W> W *nomeado(W *w, const QString &nome)
{
    w->setObjectName(nome);
    return w;
}

QLabel *titulo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    // The size is scaled from the default font, so the heading grows with it. This relies on a
    // font given in points: pointSizeF is -1 when the size was set in pixels.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    l->setFont(f);
    return l;
}

// The click is not connected here; the constructor does that once all four tabs exist.
QPushButton *botaoVer(const char *nome, QWidget *pai)
{
    auto *b = nomeado(new QPushButton(QStringLiteral("Ver"), pai), QString::fromLatin1(nome));
    b->setAutoDefault(false);
    return b;
}

// The four columns match, in order, the cells that executar builds for each account, so both
// places must change together.
ListaView *lista(const char *nome, QWidget *pai)
{
    auto *l = nomeado(new ListaView(pai), QString::fromLatin1(nome));
    l->definirColunas({{QStringLiteral("Banco"), 2600, Qt::AlignLeft, {}},
                       {QStringLiteral("Despesas"), 1700, Qt::AlignLeft, QString::fromLatin1(ColunaLista::TagDinheiro)},
                       {QStringLiteral("Lucros"), 1700, Qt::AlignLeft, QString::fromLatin1(ColunaLista::TagDinheiro)},
                       {QStringLiteral("Saldo"), 1700, Qt::AlignLeft, QString::fromLatin1(ColunaLista::TagDinheiro)}});
    return l;
}

// Comes back empty; the constructor fills both year boxes together at its end.
QComboBox *caixaAno(const char *nome, QWidget *pai)
{
    auto *c = nomeado(new QComboBox(pai), QString::fromLatin1(nome));
    recusarDigitacao(c);
    return c;
}

/// One tab: its heading, its inputs, its "Ver" button, its list and its totals label.
QWidget *aba(QWidget *pai, const QString &cabecalho, QLayout *entradas, QPushButton *ver, ListaView *lst, QLabel *totais)
{
    auto *w = new QWidget(pai);
    auto *v = new QVBoxLayout(w);
    v->addWidget(titulo(cabecalho, w));
    // The inputs were created as children of the window. Adding their layout to one already
    // installed on the page makes them children of the page, so they show and hide with the tab.
    v->addLayout(entradas);
    auto *linhaVer = new QHBoxLayout;
    linhaVer->addStretch(1);
    linhaVer->addWidget(ver);
    v->addLayout(linhaVer);
    v->addWidget(lst, 1);
    v->addWidget(totais);
    for (QWidget *filho : {static_cast<QWidget *>(ver), static_cast<QWidget *>(lst), static_cast<QWidget *>(totais)})
        filho->setParent(w);
    return w;
}

} // namespace

frmrelacaodesluc::frmrelacaodesluc(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmrelacaodesluc"));
    setWindowTitle(QStringLiteral("Relação de lucros x despesas"));
    XTab1 = nomeado(new QTabWidget(this), QStringLiteral("XTab1"));

    // Makes one totals label per tab, with text that can be selected and copied by mouse.
    const auto totais = [this](const char *nome) {
        auto *l = nomeado(new QLabel(this), QString::fromLatin1(nome));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };

    // "Relação Geral"
    optgeral = nomeado(new QRadioButton(QStringLiteral("Relação geral"), this), QStringLiteral("optgeral"));
    optentredatas = nomeado(new QRadioButton(QStringLiteral("Entre datas"), this), QStringLiteral("optentredatas"));
    // Radio buttons under the same parent exclude one another, so this gives the pair a defined
    // starting choice: all dates.
    optgeral->setChecked(true);
    cbodata1 = nomeado(new CampoData(this), QStringLiteral("cbodata1"));
    cbodata2 = nomeado(new CampoData(this), QStringLiteral("cbodata2"));
    cmdvergeral = botaoVer("cmdvergeral", this);
    lstgeral = lista("lstgeral", this);
    lblgeral = totais("lblgeral");
    auto *gGeral = new QGridLayout;
    gGeral->addWidget(optgeral, 0, 0, 1, 2);
    gGeral->addWidget(optentredatas, 1, 0, 1, 2);
    gGeral->addWidget(construcao::rotulo(this, QStringLiteral("Data inicial:"), cbodata1->editor()), 2, 0);
    gGeral->addWidget(cbodata1, 2, 1);
    gGeral->addWidget(construcao::rotulo(this, QStringLiteral("Data final:"), cbodata2->editor()), 3, 0);
    gGeral->addWidget(cbodata2, 3, 1);
    gGeral->setColumnStretch(2, 1);
    XTab1->addTab(aba(XTab1, QStringLiteral("Relação Geral / Personalizada"), gGeral, cmdvergeral, lstgeral, lblgeral),
                  QStringLiteral("Relação Geral"));

    // "Por dia": opens on today.
    caldia = nomeado(new QCalendarWidget(this), QStringLiteral("caldia"));
    caldia->setSelectedDate(m_ctx.relogio.hoje());
    cmdverdiario = botaoVer("cmdverdiario", this);
    lstdia = lista("lstdia", this);
    lbldia = totais("lbldia");
    auto *gDia = new QGridLayout;
    gDia->addWidget(construcao::rotulo(this, QStringLiteral("Selecione o dia"), caldia), 0, 0);
    gDia->addWidget(caldia, 1, 0);
    gDia->setColumnStretch(1, 1);
    XTab1->addTab(aba(XTab1, QStringLiteral("Relação diária"), gDia, cmdverdiario, lstdia, lbldia),
                  QStringLiteral("Por dia"));

    // "Por mês"
    cboano3 = caixaAno("cboano3", this);
    // The group box is the parent of the twelve month buttons, which makes them one exclusive set.
    auto *meses = nomeado(new QGroupBox(QStringLiteral("Selecione o mês"), this), QStringLiteral("framemes"));
    auto *gMeses = new QGridLayout(meses);
    for (int i = 0; i < 12; ++i) {
        // Index i stands for month i + 1, a rule cmdvermensal_Click relies on. The grid fills six
        // rows per column: August has i = 7 and lands in row 1, column 1, beside February.
        optmes[size_t(i)] = nomeado(new QRadioButton(nomeMes(i + 1), meses), QStringLiteral("optmes_%1").arg(i));
        gMeses->addWidget(optmes[size_t(i)], i % 6, i / 6);
    }
    // January is checked at first, whatever the current month is.
    optmes[0]->setChecked(true);
    cmdvermensal = botaoVer("cmdvermensal", this);
    lstmes = lista("lstmes", this);
    lblmes = totais("lblmes");
    auto *gMes = new QGridLayout;
    gMes->addWidget(construcao::rotulo(this, QStringLiteral("Selecione o ano"), cboano3), 0, 0);
    gMes->addWidget(cboano3, 0, 1);
    gMes->addWidget(meses, 1, 0, 1, 3);
    gMes->setColumnStretch(2, 1);
    XTab1->addTab(aba(XTab1, QStringLiteral("Relação mensal"), gMes, cmdvermensal, lstmes, lblmes),
                  QStringLiteral("Por mês"));

    // "Por ano"
    cboano4 = caixaAno("cboano4", this);
    cmdveranual = botaoVer("cmdveranual", this);
    lstano = lista("lstano", this);
    lblano = totais("lblano");
    auto *gAno = new QGridLayout;
    gAno->addWidget(construcao::rotulo(this, QStringLiteral("Selecione o ano"), cboano4), 0, 0);
    gAno->addWidget(cboano4, 0, 1);
    gAno->setColumnStretch(2, 1);
    XTab1->addTab(aba(XTab1, QStringLiteral("Relação anual"), gAno, cmdveranual, lstano, lblano),
                  QStringLiteral("Por ano"));
    // The window opens on the yearly tab, index 3, so this has to follow the four addTab calls.
    XTab1->setCurrentIndex(3);

    auto *v = new QVBoxLayout(this);
    v->addWidget(XTab1);
    resize(640, 560);

    // The years 2000 to 2500, showing the current one.
    QStringList anos;
    for (int a = 2000; a <= 2500; ++a)
        anos << QString::number(a);
    const QString atual = QString::number(m_ctx.relogio.hoje().year());
    for (QComboBox *c : {cboano3, cboano4}) {
        c->addItems(anos);
        // A clock outside the range still gets its year: 1999 would be missing from the items and
        // is inserted at the top. The lookup below therefore finds a match in every case.
        if (c->findText(atual) < 0)
            c->insertItem(0, atual);
        c->setCurrentIndex(c->findText(atual));
    }

    connect(cmdvergeral, &QPushButton::clicked, this, &frmrelacaodesluc::cmdvergeral_Click);
    connect(cmdverdiario, &QPushButton::clicked, this, &frmrelacaodesluc::cmdverdiario_Click);
    connect(cmdvermensal, &QPushButton::clicked, this, &frmrelacaodesluc::cmdvermensal_Click);
    connect(cmdveranual, &QPushButton::clicked, this, &frmrelacaodesluc::cmdveranual_Click);
}

// Covers two periods with one list: a date range when that option is checked, otherwise all dates.
void frmrelacaodesluc::cmdvergeral_Click()
{
    if (optentredatas->isChecked()) {
        if (!periodoLegivel(m_ctx.interacao, cbodata1, cbodata2))
            return;
        // A range needs both ends, and passing the previous check does not settle that, so each
        // date is tested before the period is built.
        if (!cbodata1->data().isValid() || !cbodata2->data().isValid()) {
            m_ctx.interacao.mensagem(QStringLiteral("As data inicial e a data final devem ser preenchidas!"),
                                     QStringLiteral("Erro"), Botoes::Ok, Icone::Exclamacao);
            return;
        }
        executar(PeriodoRelacao::entre(cbodata1->data(), cbodata2->data()), lstgeral, lblgeral);
        return;
    }
    executar(PeriodoRelacao::todas(), lstgeral, lblgeral);
}

void frmrelacaodesluc::cmdverdiario_Click()
{
    executar(PeriodoRelacao::dia(caldia->selectedDate()), lstdia, lbldia);
}

void frmrelacaodesluc::cmdvermensal_Click()
{
    // January stands if no button is checked; otherwise the first checked one decides, so i = 3
    // gives month 4.
    int mes = 1;
    for (int i = 0; i < 12; ++i)
        if (optmes[size_t(i)]->isChecked()) {
            mes = i + 1;
            break;
        }
    // The year is passed as the text of the box, not as a number.
    executar(PeriodoRelacao::mes(cboano3->currentText(), mes), lstmes, lblmes);
}

void frmrelacaodesluc::cmdveranual_Click()
{
    executar(PeriodoRelacao::ano(cboano4->currentText()), lstano, lblano);
}

// Computes the relation for one period and puts it into the given widgets. The rows are built
// completely before the list is touched, and the totals are set last, so an early return leaves
// the earlier result on screen.
void frmrelacaodesluc::executar(const PeriodoRelacao &periodo, ListaView *lst, QLabel *totais)
{
    // The lambda captures by reference, and the callers pass periodo as a temporary, so it must
    // run before this method returns. A return inside it ends just the lambda.
    m_execucao.executar([&] {
        const std::shared_ptr<Conexao> conexao = conexaoAberta(m_ctx);
        if (!conexao)
            return;  // ConectarBD has said why
        // Declared outside the try block because the totals below still need it.
        RelacaoDesLuc relacao;
        try {
            const QStringList contas = contasRelacao(conexao);
            if (contas.isEmpty()) {
                m_ctx.interacao.mensagem(QStringLiteral("Não há nenhum banco cadastrado!"), QStringLiteral("Erro"),
                                         Botoes::Ok, Icone::Exclamacao);
                return;
            }
            // Created after the check for accounts, so no progress window accompanies that
            // message. It is destroyed on leaving the try block, before the handler shows an
            // error.
            Progresso progresso(m_ctx);
            progresso.definirMaximo(int(contas.size()));
            relacao = calcularRelacao(conexao, contas, periodo);
            std::vector<LinhaLista> linhas;
            linhas.reserve(relacao.linhas.size());
            for (const LinhaRelacao &l : relacao.linhas) {
                progresso.avancar();
                linhas.push_back({{l.banco, reaisRelacao(l.despesas), reaisRelacao(l.receitas), reaisRelacao(l.saldo())},
                                  l.banco,
                                  {}});
            }
            // The rows are moved into the list; linhas must not be used after this.
            lst->preencher(std::move(linhas));
            // Selects the last row. Rows count from 0, so five accounts give index 4.
            lst->selecionarLinha(lst->numLinhas() - 1);
        } catch (const ErroBD &e) {
            // Sums that could not be read are never shown as zeros.
            m_ctx.interacao.erro(e.descricao());
            // Skips the totals, which would otherwise be written from an empty relation.
            return;
        }
        totais->setText(relacao.textoTotais());
    });
}

} // namespace finvora
