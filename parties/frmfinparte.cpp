/*
 * Shows the financial entries of one client or supplier and saves or prints them. One class serves
 * both sides, taking its wording from `textos` and its tables from the side's profiles.
 * `abrirHistorico` shows the window and loads the parties; choosing one selects its key and
 * picture, and a check then queries its entries and fills the list and the totals. That check also
 * records which party it was for in `m_verificada`, and the text, HTML and printed outputs combine
 * this record with the list and totals on screen.
 */
#include "parties/frmfinparte.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/frmcarregando.h"
#include "foundation/rlt_historico.h"
#include "parties/perfilparte.h"
#include "platform/bd.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;
using construcao::novo;

namespace {

// The members share one pointer type and are filled by position in `textos`, so two swapped texts
// still compile. A new member needs its text at the same place in both tables.
struct Textos
{
    const char16_t *titulo, *explicacao, *verificar, *lista, *rotuloTotais, *centro, *totaisDesenho, *semParte,
        *progresso, *totalGeral, *totalQuitado, *dialogoTxt, *parteTxt, *dialogoHtml, *parteHtml, *tituloImpressao;
};

// Any side other than `Receber` gets the supplier texts. The tables are static, so the reference
// may be kept.
const Textos &textos(Lado lado)
{
    static const Textos cli{
        u"Financeiro do cliente",
        u"A tabela abaixo mostra todas as receitas relativas ao cliente selecionado, você pode salvar os dados ou "
        u"imprimi-los clicando nos botões na parte inferior.",
        u"Verificar Financeiro do cliente",
        u"lstreceber",
        u"lblreceberest",
        u"Centro de lucro",
        u"Total de contas receber: 0 cadastros   -   Total de lucros: R$ 00,00  -  Total recebido: R$ 00,00   -  "
        u"Total pendente: R$ 00,00 ",
        u"Nenhum cliente foi selecionado!",
        u"Carregando financeiro do cliente",
        u" cadastrados  -  Total de lucros: R$ ",
        u"  -  Total recebido: R$ ",
        u"Salvar financeiro de cliente em txt",
        u"Cliente: ",
        u"Salvar financeiro de cliente em html",
        u"Cliente: ",
        u"HISTÓRICO FINANCEIRO DE CLIENTE",
    };
    static const Textos forn{
        u"Financeiro com o fornecedor",
        u"A tabela abaixo mostra todas as despesas relativas ao fornecedor selecionado, você pode salvar os dados "
        u"ou imprimi-los clicando nos botões na parte inferior.",
        u"Verificar Financeiro do fornecedor",
        u"lstpagar",
        u"lblpagarest",
        u"Centro de custo",
        u"Total de contas apagar: 0 cadastros   -   Total de despesas: R$ 00,00  -  Total pago: R$ 00,00   -  "
        u"Total pendente: R$ 00,00 ",
        u"Nenhum fornecedor foi selecionado!",
        u"Carregando financeiro do fornecedor",
        u" cadastrados  -  Total de despesas: R$ ",
        u"  -  Total pago: R$ ",
        u"Salvar financeiro de fornecedor em txt",
        u"Fornecedor: ",
        u"Salvar financeiro de fornecedor em html",
        u"fornecedor: ",
        u"HISTÓRICO FINANCEIRO DE FORNECEDOR",
    };
    return lado == Lado::Receber ? cli : forn;
}

QString t(const char16_t *s)
{
    return QString::fromUtf16(s);
}

// An empty path, a missing file and an unreadable picture all give a null pixmap, which is how the
// caller recognises that there is nothing to show.
QPixmap lerFoto(const QString &caminho)
{
    if (caminho.isEmpty())
        return {};
    QImageReader leitor(caminho);
    // The format is judged by the file's content, so a picture with the wrong extension still
    // loads.
    leitor.setDecideFormatFromContent(true);
    return QPixmap::fromImage(leitor.read());
}

} // namespace

HistoricoParte::HistoricoParte(Contexto &ctx, Lado lado, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_lado(lado)
{
    const Textos &x = textos(lado);
    const PerfilParte &p = perfilParte(lado);
    setObjectName(lado == Lado::Receber ? u"frmfincli"_s : u"frmfinforn"_s);
    setWindowTitle(t(x.titulo));

    lblcliente = new QLabel(t(x.explicacao), this);
    lblcliente->setObjectName(u"lblcliente"_s);
    lblcliente->setWordWrap(true);
    cbonome = novo<QComboBox>(this, "cbonome");
    cbonome->installEventFilter(this);  // takes no typing
    // Holds the keys of the parties, hidden, with each key at the same index as its name in
    // `cbonome`. Both lists must be filled, cleared and selected together.
    cboid = novo<QComboBox>(this, "cboid");
    cboid->hide();
    img1 = novo<QLabel>(this, "img1");
    img1->setFixedSize(120, 120);
    img1->setAlignment(Qt::AlignCenter);
    img1->setFrameShape(QFrame::Box);
    img1->setText(u"NÃO HÁ IMAGEM"_s);
    opttudo = novo<QRadioButton>(this, "opttudo");
    opttudo->setText(u"Exibir todos os dados"_s);
    opttudo->setChecked(true);
    optpendente = novo<QRadioButton>(this, "optpendente");
    optpendente->setText(u"Exibir apenas pendentes"_s);
    optconcluido = novo<QRadioButton>(this, "optconcluido");
    optconcluido->setText(u"Exbir apenas concluídas"_s);
    cmdverificar = construcao::botao(this, "cmdverificar", t(x.verificar));
    m_lista = new ListaView(this);
    m_lista->setObjectName(t(x.lista));
    // `verificar` fills the cells by position, so a column moved or added here needs the same
    // change there.
    const std::pair<QString, int> colunas[] = {{u"Data"_s, 941},         {u"Documento"_s, 1710}, {t(x.centro), 3290},
                                               {u"Conta origem"_s, 2900}, {u"Valor"_s, 1060},     {u"Estatus"_s, 941},
                                               {u"Informações"_s, 3540}};
    for (const auto &[titulo, largura] : colunas)
        m_lista->adicionarColuna(titulo, largura);
    // This text with zero totals stands until the first successful check replaces it.
    m_totais = new QLabel(t(x.totaisDesenho), this);
    m_totais->setObjectName(t(x.rotuloTotais));
    cmdImprimir = construcao::botao(this, "cmdImprimir", u"Imprimir Financeiro"_s);
    cmdtxt = construcao::botao(this, "cmdtxt", u"Salvar em TXT"_s);
    cmdhtml = construcao::botao(this, "cmdhtml", u"Salvar em HTML"_s);
    cmdsair = construcao::botao(this, "cmdsair", u"Sair"_s);
    barraprogresso = novo<QProgressBar>(this, "barraprogresso");
    barraprogresso->hide();
    // `m_relatorios` writes the list in both exports and is given the same bar that the export
    // calls receive.
    m_relatorios.Progresbar(barraprogresso);

    auto *g = new QGridLayout(this);
    g->addWidget(lblcliente, 0, 0, 1, 4);
    g->addWidget(construcao::rotulo(this, p.nomeDo() + u":"_s, cbonome), 1, 0);
    g->addWidget(cbonome, 1, 1, 1, 2);
    g->addWidget(img1, 1, 3, 4, 1);
    g->addWidget(opttudo, 2, 0);
    g->addWidget(optpendente, 2, 1);
    g->addWidget(optconcluido, 2, 2);
    g->addWidget(cmdverificar, 3, 0, 1, 3);
    g->addWidget(m_lista, 5, 0, 1, 4);
    g->addWidget(m_totais, 6, 0, 1, 4);
    g->addWidget(barraprogresso, 7, 0, 1, 4);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {cmdImprimir, cmdtxt, cmdhtml, cmdsair})
        botoes->addWidget(b);
    g->addLayout(botoes, 8, 0, 1, 4);
    g->setRowStretch(5, 1);

    // `activated` is not sent for changes made in code, so `carregar` can reset the selection
    // without running the picture lookup.
    connect(cbonome, &QComboBox::activated, this, &HistoricoParte::cbonome_Click);
    connect(cmdverificar, &QPushButton::clicked, this, &HistoricoParte::cmdverificar_Click);
    // Changing the filter runs the check again at once; with no party chosen this brings up the
    // message that asks for one.
    for (QRadioButton *o : {opttudo, optpendente, optconcluido})
        connect(o, &QRadioButton::clicked, this, &HistoricoParte::cmdverificar_Click);
    connect(cmdtxt, &QPushButton::clicked, this, &HistoricoParte::cmdtxt_Click);
    connect(cmdhtml, &QPushButton::clicked, this, &HistoricoParte::cmdhtml_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &HistoricoParte::cmdImprimir_Click);
    connect(cmdsair, &QPushButton::clicked, this, [this] { m_ctx.janelas.descarregar(this); });
    resize(820, 560);
}

HistoricoParte::~HistoricoParte() = default;

bool HistoricoParte::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo == cbonome && evento->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evento);
        // Printable characters, the space included, are swallowed, so typing cannot jump to
        // another party. Arrows, Enter and Tab carry no printable text and still work.
        if (!k->text().isEmpty() && k->text()[0].isPrint())
            return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

void HistoricoParte::carregar()
{
    cbonome->clear();
    cboid->clear();
    try {
        const auto conexao = conexaoDoTrabalho(m_ctx);
        Recordset rs;
        rs.Open(u"SELECT \"código\", nome FROM "_s + perfilParte(m_lado).tabelaTexto() + u" ORDER BY nome"_s, conexao);
        // Both columns are collected first and added after the last row. An error halfway through
        // the read thus leaves both boxes empty rather than out of step.
        QStringList nomes, codigos;
        for (; !rs.eof(); rs.MoveNext()) {
            codigos << rs.textoNa(0);
            nomes << rs.textoNa(1);
        }
        cbonome->addItems(nomes);
        cboid->addItems(codigos);
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
    }
    // Filling an empty box selects its first entry. Clearing the selection makes the user choose,
    // because `verificar` refuses an empty name.
    cbonome->setCurrentIndex(-1);
    cboid->setCurrentIndex(-1);
}

void HistoricoParte::cbonome_Click()
{
    const int i = cbonome->currentIndex();
    // Done before the lookup, which may fail, because `verificar` takes the key from this box.
    cboid->setCurrentIndex(i);
    // Dropped first, so that any failure below leaves no picture instead of the previous party's.
    m_foto = QPixmap();
    // The picture of the party at the chosen place, found by its key: parties of one name each
    // keep their own.
    try {
        ConectarBD(m_ctx);
        const auto conexao = m_ctx.estado->conexao;
        if (conexao && i >= 0) {
            // A key that is not a whole number skips the query and ends with no picture.
            bool ok = false;
            const qint64 codigo = cboid->itemText(i).toLongLong(&ok);
            if (ok)
                m_foto = lerFoto(conexao
                                     ->escalar(u"SELECT local FROM "_s + perfilParte(m_lado).tabelaTexto()
                                                   + u" WHERE \"código\" = ?"_s,
                                               {codigo})
                                     .toString());
        }
    } catch (const ErroBD &) {
        // No picture.
    }
    if (m_foto.isNull()) {
        // The order matters: a label shows either text or a picture, and setting one clears the
        // other. The other way round, the empty pixmap would wipe the text.
        img1->setPixmap(QPixmap());
        img1->setText(u"NÃO HÁ IMAGEM"_s);
    } else {
        // Only the copy on screen is reduced, so 240 by 120 becomes 120 by 60 in the square label.
        // `m_foto` keeps its full size for the printed report.
        img1->setPixmap(m_foto.scaled(img1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

// The side's fragments carry their own spaces and separators. Three client entries give "3
// cadastrados  -  Total de lucros: R$ ", then the total, the amount concluded and the amount
// pending.
QString HistoricoParte::textoTotais(const TotaisEstatus &tot) const
{
    const Textos &x = textos(m_lado);
    return QString::number(tot.quantidade) + t(x.totalGeral) + tot.total.formatar() + t(x.totalQuitado)
           + tot.concluido.formatar() + u"  -  Total pendente: R$ "_s + tot.pendente.formatar();
}

void HistoricoParte::cmdverificar_Click()
{
    m_verificando.executar([this] { verificar(); });
}

void HistoricoParte::verificar()
{
    const Textos &x = textos(m_lado);
    // Emptied before anything can go wrong, so a refused or failed check leaves no old rows, and
    // `cmdImprimir_Click` has nothing to print.
    m_lista->limpar();
    const QString nome = cbonome->currentText();
    if (nome.isEmpty()) {
        m_ctx.interacao.mensagem(t(x.semParte), u"Erro"_s, Botoes::Ok, Icone::Exclamacao);
        return;
    }
    const PerfilLado &lado = perfil(m_lado);
    // Entries are matched on the party's name, not on its key. The table and column names come
    // from the side's profile, as a query parameter can only stand for a value.
    QString sql = u"SELECT * FROM "_s + lado.tabelaTexto() + u" WHERE "_s + lado.colunaParteTexto() + u" = ?"_s;
    Valores valores{nome};
    // The bound values must follow the order of the question marks: the name first, then the
    // status if there is one. `opttudo` adds no condition.
    if (optpendente->isChecked()) {
        sql += u" AND estatus = ?"_s;
        valores << u"Pendente"_s;
    } else if (optconcluido->isChecked()) {
        sql += u" AND estatus = ?"_s;
        valores << u"Concluído"_s;
    }
    sql += u" ORDER BY data ASC"_s;

    // Totals and rows are built apart and handed to the window after the last row, so an error
    // during the read never shows a partial list.
    TotaisEstatus totais;
    std::vector<LinhaLista> linhas;
    try {
        const auto conexao = conexaoDoTrabalho(m_ctx);
        Recordset rs;
        rs.Open(sql, conexao, valores);
        const int n = rs.RecordCount();
        Progresso progresso(m_ctx, t(x.progresso),
                            u"Por favor aguarde enquanto o software carrega os dados, este processo pode demorar "
                            u"dependendo do tamanho do banco de dados."_s);
        // One more than the rows, so the steps in the loop do not reach the end by themselves and
        // an empty result still has a maximum of 1.
        progresso.definirMaximo(n + 1);
        // The query selects all columns, so their places are looked up by name, once, before the
        // loop.
        const int data = rs.indiceCampo(u"data"_s), documento = rs.indiceCampo(u"documento"_s),
                  descricao = rs.indiceCampo(u"descricao"_s), origem = rs.indiceCampo(u"origem"_s),
                  moeda = rs.indiceCampo(u"moeda"_s), valor = rs.indiceCampo(u"valor"_s),
                  estatus = rs.indiceCampo(u"estatus"_s), informacoes = rs.indiceCampo(u"informacoes"_s);
        linhas.reserve(size_t(n));
        for (; !rs.eof(); rs.MoveNext()) {
            const QString v = rs.textoNa(valor);
            const QString e = rs.textoNa(estatus);
            // The totals take the amount as stored, not the formatted text that goes into the
            // cell.
            totais.adicionar(e, v, RegraEstatus::Exata);
            LinhaLista l;
            // Seven cells in the order of the columns set up in the constructor. `descricao` goes
            // under the profit or cost centre heading, and currency and amount share one cell.
            l.textos = {gravadaParaMostrada(rs.textoNa(data)), rs.textoNa(documento) + u" "_s, rs.textoNa(descricao),
                        rs.textoNa(origem) + u" "_s,
                        rs.textoNa(moeda) + u" "_s + Dinheiro::deTextoOuZero(v).formatar(), e,
                        rs.textoNa(informacoes) + u" "_s};
            linhas.push_back(std::move(l));
            progresso.avancar();
        }
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return;
    }
    m_lista->preencher(std::move(linhas));
    m_totais->setText(textoTotais(totais));
    // Records the party this list belongs to. If the user then picks another name without checking
    // it, the exports and the printout still carry the right one.
    m_verificada = {nome, cboid->currentText(), m_foto};
}

// The two forms have separate texts because the supplier's label starts with a capital only in the
// text file. The result is plain text, which `escreverHTML` passes through `moldura::html`.
QString HistoricoParte::linhaParte(bool html) const
{
    const Textos &x = textos(m_lado);
    return t(html ? x.parteHtml : x.parteTxt) + m_verificada.nome;
}

void HistoricoParte::escreverTXT(EscritorTexto &s, const QString &arquivo)
{
    s.linha(windowTitle());
    s.linha();
    s.linha(linhaParte(false));
    s.linha();
    // The rows come from the list on screen, so the file holds what the last check found, without
    // a new query.
    m_relatorios.Exportar_listaparaTXT(arquivo, *m_lista, true, s);
    s.linha();
    s.linha(m_totais->text());
    moldura::rodapeTXT(s, m_ctx);
}

void HistoricoParte::escreverHTML(EscritorTexto &s, const QString &arquivo)
{
    moldura::aberturaHTML(s, windowTitle());
    s.linha(u"<p><font face='Arial'>"_s);
    s.linha(u"<center><b>"_s + moldura::html(windowTitle()) + u"</b>"_s);
    s.linha(u"<hr>"_s);
    // Title, party and totals pass through `moldura::html`, while the tags around them are written
    // as they stand.
    s.linha(moldura::html(linhaParte(true)));
    s.linha(u"<br>"_s);
    // The centred paragraph is closed before the list is written, and a second one is opened after
    // it for the totals.
    s.linha(u"</center></font></p>"_s);
    m_relatorios.Exportar_listaparaHTML(*m_lista, arquivo, QString(), QString(), s);
    s.linha(u"<p><font face='Arial'><center>"_s);
    s.linha(moldura::html(m_totais->text()));
    moldura::rodapeHTML(s, m_ctx, u"<br><Br>"_s);
}

void HistoricoParte::cmdtxt_Click()
{
    // The content is passed as a callback, which writes to the writer it is given and does not
    // open the file itself.
    ExportarArquivo(m_ctx, this, t(textos(m_lado).dialogoTxt), u"Arquivos de Texto(*.txt)|*.txt"_s,
                    [this](EscritorTexto &s, const QString &a) { escreverTXT(s, a); }, barraprogresso);
}

void HistoricoParte::cmdhtml_Click()
{
    ExportarArquivo(m_ctx, this, t(textos(m_lado).dialogoHtml), u"Arquivos HTML(*.html)|*.html"_s,
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a); }, barraprogresso);
}

void HistoricoParte::cmdImprimir_Click()
{
    // Rows come only from a completed check, which also fills `m_verificada`, so past this point
    // the party's name, key and picture belong to the list.
    if (m_lista->numLinhas() == 0)
        return;
    const PerfilParte &p = perfilParte(m_lado);
    rlt_historico r(m_ctx);
    r.setGrid(m_lista);
    r.Relatorio.margemesquerda = 2;
    r.Relatorio.margemdireita = 2;
    r.Relatorio.margemsuperior = 1;
    r.Relatorio.margeminferior = 1;
    r.Titulo = t(textos(m_lado).tituloImpressao);
    r.lblnome->setText(m_verificada.nome);
    r.img->setPixmap(m_verificada.foto);
    // These captions are found by object name and change with the side. If one is not found, its
    // text is left alone.
    if (auto *l = r.findChild<QLabel *>(u"Label1"_s))
        l->setText(p.nomeDo() + u":"_s);
    if (auto *l = r.findChild<QLabel *>(u"Label2"_s))
        l->setText(p.tipoDe() + u":"_s);
    r.lblestatus->setText(m_totais->text());
    r.lblsumario1->setText(moldura::nome(m_ctx));
    r.lblsumario2->setText(moldura::slogan(m_ctx));
    // Read from the options at the moment of printing. It agrees with the list because clicking an
    // option also repeats the check.
    r.lblfiltro->setText(opttudo->isChecked()       ? u" Estatus: Exibindo todos os dados"_s
                         : optpendente->isChecked() ? u" Estatus: Exibindo apenas dados pendentes"_s
                                                    : u" Estatus: Exibindo apenas dados concluídos"_s);
    try {
        ConectarBD(m_ctx);
        const auto conexao = m_ctx.estado->conexao;
        bool ok = false;
        // The key is the checked party's, not the one now selected in the box. Without a
        // connection or a numeric key the personal details stay unfilled and the report still
        // runs; a database error cancels it.
        const qint64 codigo = m_verificada.codigo.toLongLong(&ok);
        if (conexao && ok) {
            Recordset rs;
            rs.Open(u"SELECT cpf, tipo, tel2, cel, nascimento, insc FROM "_s + p.tabelaTexto()
                        + u" WHERE \"código\" = ?"_s,
                    conexao, {codigo});
            for (; !rs.eof(); rs.MoveNext()) {
                // The indexes follow the column order of the query above, from `cpf` at 0 to
                // `insc` at 5.
                r.lblcpf->setText(rs.textoNa(0));
                r.lbltipo->setText(tipoParteMostrado(rs.textoNa(1)));
                r.lbltel->setText(rs.textoNa(2));
                r.lblcel->setText(rs.textoNa(3));
                r.lblnascimento->setText(gravadaParaMostrada(rs.textoNa(4)));
                r.lblinsc->setText(rs.textoNa(5));
            }
        }
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return;
    }
    // Comes last, once the list, captions, totals and personal details are in place.
    r.Executar();
}

HistoricoParte *abrirHistorico(Contexto &ctx, Lado lado)
{
    // The casts give both branches one type, as pointers to two different derived classes have no
    // common type in a conditional expression.
    HistoricoParte *h = lado == Lado::Receber ? static_cast<HistoricoParte *>(ctx.mostrar<frmfincli>())
                                              : static_cast<HistoricoParte *>(ctx.mostrar<frmfinforn>());
    // Runs on every opening, also when the window was already loaded, so the parties are read
    // again and none is selected.
    h->carregar();
    return h;
}

} // namespace finvora
