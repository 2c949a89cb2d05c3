/*
 * Lists the entries of expenses or income that match one criterion and shows their total. A
 * panel's button calls consultar, which turns the state of its radio buttons, boxes and date
 * fields into a FiltroGerencia; consultarGerencia builds the statement from that filter, reads the
 * rows and adds up the amounts. The side (Lado) travels through the whole path and picks table,
 * column, control names and texts, so both panels run the same code. ConectarBD has to be called,
 * and the context's connection found open, before the choice boxes are filled and again before a
 * query.
 */
#include "reports/frmgerenciamento.h"
#include "reports/paineislado.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/datas.h"
#include "core/textobytes.h"
#include "core/totaisestatus.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "reports/linhasrelatorio.h"

namespace finvora {

namespace {

// Takes a name for both sides and passes on the one that belongs to lado, so the panel's
// constructor can be written once for two sets of control names.
template <class W> W *criar(QWidget *pai, const char *pagar, const char *receber, Lado lado)
{
    return construcao::novo<W>(pai, lado == Lado::Pagar ? pagar : receber);
}

// The parent given here matters beyond ownership: Qt makes radio buttons with the same parent
// exclude one another, so a button created under the wrong parent would clear buttons of another
// question.
QRadioButton *opcao(QWidget *pai, const char *pagar, const char *receber, Lado lado, const QString &texto,
                    bool negrito = false)
{
    auto *o = criar<QRadioButton>(pai, pagar, receber, lado);
    o->setText(texto);
    if (negrito) {
        QFont f = o->font();
        f.setBold(true);
        o->setFont(f);
    }
    return o;
}

// A null field becomes empty text, so it can serve as a sort key or be joined to other text
// without a special case.
QString campoTexto(const Recordset &rs, int i)
{
    const QVariant v = rs.campoNa(i);
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// Names of table and column come from the side's profile and are joined into the text, while the
// chosen values are bound to "?" marks. A quote inside a party's name therefore cannot break the
// statement. The placeholders added and the values pushed in a case must stay equal in number and
// order.
ResultadoGerencia consultarGerencia(const std::shared_ptr<Conexao> &conexao, const FiltroGerencia &f)
{
    const PerfilLado &p = perfil(f.lado);
    // The order of these columns is a contract with the reading loop, which fetches them by
    // position: 0 date, 1 description, 2 currency, 3 amount.
    QString sql = QStringLiteral("SELECT data, descricao, moeda, valor FROM ") + p.tabelaTexto();
    Valores valores;
    switch (f.consulta) {
    case ConsultaGerencia::Todas: break;
    case ConsultaGerencia::Parte:
        sql += QStringLiteral(" WHERE ") + p.colunaParteTexto() + QStringLiteral(" = ?");
        valores << f.nome;
        break;
    case ConsultaGerencia::Estatus:
        sql += QStringLiteral(" WHERE estatus LIKE ?");
        // The percent signs let the word match anywhere in the status, so a status with more text
        // before or after the word is found too.
        valores << (f.pendente ? QStringLiteral("%Pendente%") : QStringLiteral("%Concluído%"));
        break;
    case ConsultaGerencia::Origem:
        sql += QStringLiteral(" WHERE origem = ?");
        valores << f.nome;
        break;
    case ConsultaGerencia::Datas:
        // BETWEEN takes in both bounds, so de = ate lists that one day, and a start after the end
        // matches nothing.
        sql += QStringLiteral(" WHERE data BETWEEN ? AND ?");
        valores << dataParaGravar(f.de) << dataParaGravar(f.ate);
        break;
    }
    // Read in key order; all but the date range are then put in order of entry date here.
    sql += QStringLiteral(" ORDER BY \"código\"");
    // A date range stays in key order, which also means that f.decrescente has no effect on it.
    const bool ordenar = f.consulta != ConsultaGerencia::Datas;
    Recordset rs;
    rs.Open(sql, conexao, valores);
    ResultadoGerencia r;
    r.linhas.reserve(size_t(rs.RecordCount()));
    // Runs parallel to r.linhas: one key is pushed for one row, in the same order. A row skipped
    // or added on one side alone would pair the rest with the wrong dates.
    std::vector<QString> chaves;
    for (; !rs.eof(); rs.MoveNext()) {
        if (ordenar)
            chaves.push_back(campoTexto(rs, 0));
        LinhaLista l;
        const auto data = rs.utf8Na(0), descricao = rs.utf8Na(1), moeda = rs.utf8Na(2), valor = rs.utf8Na(3);
        // The direct path needs the four fields as bytes; if a single one is not available that
        // way, the whole row takes the slower path through QVariant below.
        if (data && descricao && moeda && valor) {
            // An amount that cannot be read does not drop the row: the raw text goes to the cell
            // together with the empty v, and the total is left as it was. Readable amounts are
            // rounded before they are added, so the total is a sum of rounded amounts and not a
            // rounded sum.
            std::optional<Dinheiro> v = bytes::lerValor(*valor);
            if (v)
                r.total += v->arredondado();
            l.textos = {bytes::dataMostrada(*data), bytes::textoDe(*descricao),
                        bytes::celulaValorDe(*moeda, v, *valor)};
        } else {
            // Same rules by way of text. With currency "R$" and an unreadable amount "abc", the
            // cell shows "R$ abc" and nothing is added to the total.
            const QString texto = campoTexto(rs, 3);
            const std::optional<Dinheiro> v = valorAoCentavo(texto);
            if (v)
                r.total += *v;
            l.textos = {gravadaParaMostrada(campoTexto(rs, 0)), campoTexto(rs, 1),
                        campoTexto(rs, 2) + QLatin1Char(' ') + (v ? v->formatar() : texto)};
        }
        r.linhas.push_back(std::move(l));
    }
    // Sorts by the date text as stored, not by the text shown in the cell, which has been
    // converted for display.
    if (ordenar)
        ordenarPorChaves(r.linhas, chaves, f.decrescente);
    return r;
}

// Builds the controls first, then registers the boxes and date fields with campos, then lays
// everything out. Only the side is kept; campos is used during construction and not stored.
PainelGerencia::PainelGerencia(Lado lado, CamposRegistro &campos, QWidget *parent) : QWidget(parent), m_lado(lado)
{
    const bool pagar = lado == Lado::Pagar;
    setObjectName(pagar ? QStringLiteral("picdespesas") : QStringLiteral("piclucros"));
    titulo = criar<QLabel>(this, "Label1", "Label10", lado);
    titulo->setText(pagar ? QStringLiteral("Gerenciamento de despesas") : QStringLiteral("Gerenciamento de receitas"));
    QFont ft = titulo->font();
    ft.setPointSizeF(13.5);
    titulo->setFont(ft);

    // The five queries are one group; the status pair and the direction pair have their frames.
    auto *grupo = new QWidget(this);
    optparte = opcao(grupo, "optfornecedordesp", "optclienteslucros", lado,
                     pagar ? QStringLiteral("Filtrar dados por fornecedor") : QStringLiteral("Filtrar dados por clientes"),
                     true);
    cboparte = criar<QComboBox>(grupo, "cbofornecedordesp", "cboclienteslucros", lado);
    optestatus = opcao(grupo, "optestatusdesp", "optestatuslucros", lado, QStringLiteral("Filtrar dados por estatus"), true);
    frameestatus = criar<QGroupBox>(grupo, "frameestatusr", "Frame3", lado);
    optconcluido = opcao(frameestatus, "optconcluidodesp", "optconcluidolucros", lado, QStringLiteral("Apenas Concluído"));
    optpendente = opcao(frameestatus, "optpendentedesp", "optpendenteslucros", lado, QStringLiteral("Apenas Pendente"));
    // One button of the pair is checked from the start. consultar looks at optpendente alone, so
    // this default makes a status query ask for concluded entries until the user changes it.
    optconcluido->setChecked(true);
    optorigem = opcao(grupo, "optorigemdesp", "optorigemlucros", lado, QStringLiteral("Filtrar dados por Conta origem"), true);
    cboorigem = criar<QComboBox>(grupo, "cboorigemdesp", "cboorigemlucros", lado);
    opttodas = opcao(grupo, "opttodasdesp", "opttodoslucros", lado,
                     pagar ? QStringLiteral("Mostrar todas as despesas cadastradas")
                           : QStringLiteral("Mostrar todas as receitas cadastradas"),
                     true);
    // With this default, pressing the query button without choosing anything lists every entry of
    // the side.
    opttodas->setChecked(true);
    framedirecao = criar<QGroupBox>(grupo, "Frame2", "Frame1", lado);
    framedirecao->setTitle(QStringLiteral("Na ordem"));
    optasc = opcao(framedirecao, "optascr", "optasclucros", lado, QStringLiteral("Crescente"));
    optdesc = opcao(framedirecao, "optdescr", "optdesclucros", lado, QStringLiteral("Decrescente"));
    // As consultar reads only optdesc, ascending is what applies whenever that button is not
    // checked.
    optasc->setChecked(true);
    optdata = opcao(grupo, "optdatadesp", "optdatalucros", lado, QStringLiteral("Filtrar dados por data"), true);
    cbodata1 = criar<CampoData>(grupo, "cbodata1p", "cbodata1r", lado);
    cbodata2 = criar<CampoData>(grupo, "cbodata2p", "cbodata2r", lado);
    cmdconsultar = construcao::botao(grupo, pagar ? "cmdconsultardesp" : "cmdconsultarlucros",
                                     pagar ? QStringLiteral("Consultar despesas") : QStringLiteral("Consultar lucros"));
    lista = criar<ListaView>(this, "lstdespesas", "lstlucros", lado);
    // The three columns follow the order in which consultarGerencia fills textos: date,
    // description, currency with amount. Changing one requires changing the other.
    lista->definirColunas({{QStringLiteral("Data"), 1240, Qt::AlignLeft, {}},
                           {pagar ? QStringLiteral("Descrição / Planos de contas")
                                  : QStringLiteral("Descrição / Plano de contas"),
                            2840, Qt::AlignLeft, {}},
                           {QStringLiteral("Valor"), 1740, Qt::AlignLeft, {}}});
    lbltotal = criar<QLabel>(this, "lbltotaldesp", "lbltotallucro", lado);
    lbltotal->setText(QStringLiteral("Valor Total: R$ 0,00"));
    QFont fb = lbltotal->font();
    fb.setBold(true);
    lbltotal->setFont(fb);

    // One exclusive group for the five queries: the status and direction pairs inside the
    // column's frames must not take part in it.
    auto *consultas = new QButtonGroup(this);
    for (QRadioButton *o : {optparte, optestatus, optorigem, opttodas, optdata})
        consultas->addButton(o);

    campos.comboEscolha(cboparte);
    campos.comboEscolha(cboorigem);
    campos.campoData(cbodata1);
    campos.campoData(cbodata2);

    auto *hEstatus = new QHBoxLayout(frameestatus);
    hEstatus->addWidget(optconcluido);
    hEstatus->addWidget(optpendente);
    auto *vDirecao = new QVBoxLayout(framedirecao);
    vDirecao->addWidget(optasc);
    vDirecao->addWidget(optdesc);
    auto *v = new QVBoxLayout(grupo);
    v->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{optparte, cboparte, optestatus, frameestatus, optorigem, cboorigem,
                                                       opttodas, framedirecao, optdata})
        v->addWidget(w);
    auto *datas = new QHBoxLayout;
    datas->addWidget(new QLabel(QStringLiteral("Mostrar apenas dados entre:"), grupo));
    v->addLayout(datas);
    auto *datas2 = new QHBoxLayout;
    datas2->addWidget(cbodata1);
    datas2->addWidget(new QLabel(QStringLiteral("e"), grupo));
    datas2->addWidget(cbodata2);
    v->addLayout(datas2);
    // The stretch takes the spare height, which keeps the query button at the bottom of the
    // column.
    v->addStretch();
    v->addWidget(cmdconsultar);
    auto *g = new QGridLayout(this);
    g->addWidget(titulo, 0, 0, 1, 2);
    // The filter column spans two rows, so it stands beside both the list and the total below it;
    // extra width goes to the list's column.
    g->addWidget(grupo, 1, 0, 2, 1);
    g->addWidget(lista, 1, 1);
    g->addWidget(lbltotal, 2, 1);
    g->setColumnStretch(1, 1);
}

// The date query is the fallback and its button is not tested. This holds because the five buttons
// form an exclusive group with one checked from the start, so when the other four are off, optdata
// is on. A sixth query would need its own test before the last return.
ConsultaGerencia PainelGerencia::consulta() const
{
    if (opttodas->isChecked())
        return ConsultaGerencia::Todas;
    if (optparte->isChecked())
        return ConsultaGerencia::Parte;
    if (optestatus->isChecked())
        return ConsultaGerencia::Estatus;
    if (optorigem->isChecked())
        return ConsultaGerencia::Origem;
    return ConsultaGerencia::Datas;
}

frmgerenciamento::frmgerenciamento(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmgerenciamento"));
    setWindowTitle(QStringLiteral("Gerenciamento"));
    m_campos = new CamposRegistro(ctx, this, {});
    // m_campos must exist before this call because the panels register their fields with it while
    // being built. The result is unpacked in the order expenses, income, which painel relies on.
    std::tie(picdespesas, piclucros) = criarPaineisLado<PainelGerencia>(this, *m_campos);
    for (PainelGerencia *p : {picdespesas, piclucros}) {
        const Lado lado = p->lado();
        // The side is captured by value, since p and lado end with the loop pass while the
        // connection lives on.
        connect(p->cmdconsultar, &QPushButton::clicked, this, [this, lado] { consultar(lado); });
    }
    resize(ListaView::twipsParaPixels(10140), ListaView::twipsParaPixels(6660));
    // Comes last because it fills boxes that belong to the panels created above.
    Form_Load();
}

frmgerenciamento::~frmgerenciamento() = default;

// Without an open connection the window still comes up, with its choice boxes empty; consultar
// tries to connect again later.
void frmgerenciamento::Form_Load()
{
    ConectarBD(m_ctx);
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    if (!conexao || !conexao->aberta())
        return;
    // A list that cannot be read stays empty; each box shows the last name of its table.
    const auto encher = [&conexao](std::initializer_list<QComboBox *> combos, const char *tabela, const char *coluna) {
        try {
            // The names are read before a box is touched, so a failed read leaves the boxes of
            // this call empty, and the calls for the other tables still run.
            const QStringList nomes = nomesDaTabela(conexao, tabela, coluna);
            for (QComboBox *c : combos) {
                c->addItems(nomes);
                // With three names this selects index 2, the last one; with none it gives -1,
                // which in Qt means no selection.
                c->setCurrentIndex(int(nomes.size()) - 1);
            }
        } catch (const ErroBD &) {
        }
    };
    // One read of the accounts serves both sides; the parties come from a different table for each
    // side.
    encher({picdespesas->cboorigem, piclucros->cboorigem}, "banco", "banco");
    encher({picdespesas->cboparte}, "fornecedor", "nome");
    encher({piclucros->cboparte}, "cliente", "nome");
}

// Works in a fixed order: clear the list, collect the filter, check the dates, connect, query,
// show. The checks come before the connection, so unusable input costs no database access. An
// early return leaves the list empty.
void frmgerenciamento::consultar(Lado lado)
{
    PainelGerencia *p = painel(lado);
    const bool pagar = lado == Lado::Pagar;
    p->lista->limpar();
    FiltroGerencia f;
    f.lado = lado;
    f.consulta = p->consulta();
    // Each panel sorts by its own direction pair.
    f.decrescente = p->optdesc->isChecked();
    f.pendente = p->optpendente->isChecked();
    const QString d1 = p->cbodata1->texto(), d2 = p->cbodata2->texto();
    if (f.consulta == ConsultaGerencia::Datas) {
        if (!periodoLegivel(m_ctx.interacao, p->cbodata1, p->cbodata2))
            return;
        // One missing date is enough to stop, because the query binds both bounds.
        if (d1.isEmpty() || d2.isEmpty()) {
            m_ctx.interacao.mensagem(QStringLiteral("As datas devem ser preenchidas!"), QStringLiteral("info"),
                                     Botoes::Ok, Icone::Exclamacao);
            return;
        }
        f.de = p->cbodata1->data();
        f.ate = p->cbodata2->data();
    }
    // For the other queries the name stays empty, and consultarGerencia does not look at it.
    if (f.consulta == ConsultaGerencia::Parte)
        f.nome = p->cboparte->currentText();
    else if (f.consulta == ConsultaGerencia::Origem)
        f.nome = p->cboorigem->currentText();

    ConectarBD(m_ctx);
    // This copy of the shared pointer keeps the connection object alive until the query is done,
    // even if the context is given another one meanwhile.
    const std::shared_ptr<Conexao> conexao = m_ctx.estado->conexao;
    if (!conexao || !conexao->aberta())
        return;  // ConectarBD has told the user why
    ResultadoGerencia r;
    try {
        r = consultarGerencia(conexao, f);
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return;
    }
    // Finding nothing is not an error: the message repeats the criterion so the user sees what was
    // searched for.
    if (r.linhas.empty()) {
        QString aviso;
        const QString estatus = f.pendente ? QStringLiteral("Pendente") : QStringLiteral("Concluído");
        switch (f.consulta) {
        case ConsultaGerencia::Todas:
            aviso = pagar ? QStringLiteral("Não há nenhuma conta cadastrada em contas a pagar!")
                          : QStringLiteral("Não há nenhuma receita cadastrada em contas a receber!");
            break;
        case ConsultaGerencia::Parte:
            aviso = (pagar ? QStringLiteral("Não há nenhum despesa cadastrada com o fornecedor ")
                           : QStringLiteral("Não há nenhuma receita cadastrada com o cliente "))
                + p->cboparte->currentText();
            break;
        case ConsultaGerencia::Estatus:
            aviso = (pagar ? QStringLiteral("Não há nenhuma despesa cadastrada com o estatus ")
                           : QStringLiteral("Não há nenhuma receita cadastrada com o estatus "))
                + estatus;
            break;
        case ConsultaGerencia::Origem:
            aviso = (pagar ? QStringLiteral("Não há nenhum despesa cadastrada na conta ")
                           : QStringLiteral("Não há nenhuma receita cadastrada na conta "))
                + p->cboorigem->currentText();
            break;
        case ConsultaGerencia::Datas:
            aviso = (pagar ? QStringLiteral("Não há nenhum despesa cadastrada entre a data ")
                           : QStringLiteral("Não há nenhuma receita cadastrada entre a data "))
                + p->cbodata1->texto() + QStringLiteral(" e ") + p->cbodata2->texto();
            break;
        }
        m_ctx.interacao.mensagem(aviso, QStringLiteral("Gerenciamento"), Botoes::Ok, Icone::Exclamacao);
    } else {
        // Only the rows are moved out; r.total is untouched and still valid for the label below.
        p->lista->preencher(std::move(r.linhas));
    }
    p->lbltotal->setText(QStringLiteral("Valor total R$ ") + r.total.formatar());
}

} // namespace finvora
