/*
 * Builds and drives the window that lists one side's parties, clients or suppliers, from the table
 * its profile names. The texts of the sort and search controls become enum fields and then column
 * names, so no control text enters the SQL as a name; the search text travels as a bound value. A
 * reload runs one query and turns its rows into cells, in the order of the columns the constructor
 * sets up. Editing and removal go back to the database by the row's key, while the e-mail and site
 * commands read cells of the selected row.
 */
#include "parties/frmlistaparte.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include "core/datas.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "parties/frmcadparte.h"
#include "parties/frmconfetiqueta.h"
#include "parties/frmfinparte.h"
#include "parties/gravacaoparte.h"
#include "parties/perfilparte.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;
using construcao::novo;

namespace {

// Qt places widgets in pixels, while the measures of this window are written in twips.
int px(int twips)
{
    return ListaView::twipsParaPixels(twips);
}

// The band above and below the list: toolbar, heading, sort row and the search panel.
constexpr int BandaTwips = 2200;
// Measured from the top of the window. Together with the 615 of the search panel it takes 1935 of
// the 2200 twips handed to the base class as the band.
constexpr int TopoListaTwips = 1320;
constexpr int PainelTwips = 615;

QString tituloAplicacao()
{
    const QString t = QCoreApplication::applicationName();
    return t.isEmpty() ? u"Finvora"_s : t;
}

struct OrdemTexto
{
    const char16_t *texto;  // lower case; null for the side's name field
    CampoOrdemParte campo;
};
// An option added to `cbofiltro` needs a row here whose text is the lower-case form of the one
// shown, because whole texts are compared.
constexpr OrdemTexto ordens[] = {
    {nullptr, CampoOrdemParte::Nome},      {u"país", CampoOrdemParte::Pais},
    {u"estado", CampoOrdemParte::Estado},  {u"cidade", CampoOrdemParte::Cidade},
    {u"bairro", CampoOrdemParte::Bairro},  {u"cep", CampoOrdemParte::Cep},
    {u"cpf/cnpj", CampoOrdemParte::CpfCnpj}, {u"telefone", CampoOrdemParte::Telefone},
};

struct BuscaTexto
{
    const char16_t *texto;
    CampoBuscaParte campo;
};
// The options of `cbotipo` differ from the sort options: birth date can be searched but not sorted
// by, and postal code, CPF/CNPJ and telephone the other way round.
constexpr BuscaTexto buscas[] = {
    {nullptr, CampoBuscaParte::Nome},           {u"data de nascimento", CampoBuscaParte::Nascimento},
    {u"país", CampoBuscaParte::Pais},           {u"estado", CampoBuscaParte::Estado},
    {u"cidade", CampoBuscaParte::Cidade},       {u"bairro", CampoBuscaParte::Bairro},
};

} // namespace

// Compares the whole lower-cased text with each table row; the row with a null text stands for the
// name caption, which the profile supplies. "PAÍS" becomes "país" and gives Pais, while "país "
// with a trailing space gives nothing.
std::optional<CampoOrdemParte> campoOrdemParte(const QString &texto, const PerfilParte &perfil)
{
    const QString t = texto.toLower();
    for (const OrdemTexto &o : ordens)
        if (t == (o.texto ? QString::fromUtf16(o.texto) : perfil.nomeDo().toLower()))
            return o.campo;
    return std::nullopt;
}

QLatin1StringView colunaOrdem(CampoOrdemParte campo)
{
    switch (campo) {
    case CampoOrdemParte::Nome: return "nome"_L1;
    case CampoOrdemParte::Pais: return "pais"_L1;
    case CampoOrdemParte::Estado: return "estado"_L1;
    case CampoOrdemParte::Cidade: return "cidade"_L1;
    case CampoOrdemParte::Bairro: return "bairro"_L1;
    // The postal code is kept in `tel` and the telephone in `tel2`, the same pairing celulasParte
    // uses for its cells.
    case CampoOrdemParte::Cep: return "tel"_L1;
    case CampoOrdemParte::CpfCnpj: return "cpf"_L1;
    case CampoOrdemParte::Telefone: return "tel2"_L1;
    }
    // Reached only by a value outside the enum, which a cast can produce; the query still gets a
    // real column.
    return "nome"_L1;
}

std::optional<CampoBuscaParte> campoBuscaParte(const QString &texto, const PerfilParte &perfil)
{
    const QString t = texto.toLower();
    for (const BuscaTexto &b : buscas)
        if (t == (b.texto ? QString::fromUtf16(b.texto) : perfil.nomeDo().toLower()))
            return b.campo;
    return std::nullopt;
}

// The name is joined into the WHERE clause as it stands, since SQL cannot bind a column name as a
// parameter. That is why it must come from this fixed set.
QLatin1StringView colunaBusca(CampoBuscaParte campo)
{
    switch (campo) {
    case CampoBuscaParte::Nome: return "nome"_L1;
    case CampoBuscaParte::Nascimento: return "nascimento"_L1;
    case CampoBuscaParte::Pais: return "pais"_L1;
    case CampoBuscaParte::Estado: return "estado"_L1;
    case CampoBuscaParte::Cidade: return "cidade"_L1;
    case CampoBuscaParte::Bairro: return "bairro"_L1;
    }
    return "nome"_L1;
}

// Any other text, an empty one included, means ascending.
bool ordemDecrescente(const QString &texto)
{
    return texto.toLower() == u"decrescente"_s;
}

// The order must follow the columns created in the ListaParte constructor, and enviarEmail and
// acessarSite rely on positions 13 and 14 for e-mail and site. Key, name, kind and birth date get
// no added space. The postal code cell comes from `tel` and the telephone cell from `tel2`.
QStringList celulasParte(const Parte &p, bool comEspaco)
{
    const QString s = comEspaco ? u" "_s : QString();
    return {QString::number(p.codigo), p.nome,     tipoParteMostrado(p.tipo),  p.cpf + s,
            gravadaParaMostrada(p.nascimento), p.pais + s, p.estado + s, p.cidade + s,
            p.bairro + s,  p.endereco + s, p.tel + s, p.tel2 + s, p.cel + s, p.email + s, p.site + s};
}

// `m_lado` is set in the initializer list, so perfil() can already be used in the body for the
// captions that differ between the sides.
ListaParte::ListaParte(Contexto &ctx, Lado lado, QWidget *parent)
    : JanelaLista(ctx, parent, LocalChave::Coluna0, BandaTwips), m_lado(lado)
{
    const PerfilParte &p = perfil();
    setObjectName(QString::fromLatin1(p.comandoLista));
    setWindowTitle(p.tituloLista.toString());
    lbltopo->setText(p.exibindoTodos());

    Label2 = new QLabel(u"Organizar dados por:"_s, this);
    Label2->setObjectName(u"Label2"_s);
    cbofiltro = novo<QComboBox>(this, "cbofiltro");
    // These captions are also the keys campoOrdemParte looks up, so changing one here means
    // changing its row in `ordens`.
    cbofiltro->addItems({p.nomeDo(), u"País"_s, u"Estado"_s, u"Cidade"_s, u"Bairro"_s, u"CEP"_s, u"CPF/CNPJ"_s,
                         u"Telefone"_s});
    Label2->setBuddy(cbofiltro);
    Label3 = new QLabel(u"Na ordem:"_s, this);
    Label3->setObjectName(u"Label3"_s);
    cboordem = novo<QComboBox>(this, "cboordem");
    cboordem->addItems({u"Crescente"_s, u"Decrescente"_s});
    Label3->setBuddy(cboordem);
    const int topoOrdem = px(960);
    Label2->setGeometry(px(120), topoOrdem + px(45), px(1500), px(255));
    cbofiltro->setGeometry(px(1680), topoOrdem, px(2400), px(315));
    Label3->setGeometry(px(4200), topoOrdem + px(45), px(900), px(255));
    cboordem->setGeometry(px(5160), topoOrdem, px(1800), px(315));

    lstcontato = novo<ListaView>(this, "lstcontato");
    // Widths are in twips. The position of each column is the index of its cell in celulasParte.
    const std::pair<QString, int> colunas[] = {
        {u"ID"_s, 439},          {p.nomeDo(), 3340},    {p.tipoDe(), 2040},   {u"CPF/CNPJ"_s, 1440},
        {u"Nascimento"_s, 1440}, {u"País"_s, 1040},     {u"Estado"_s, 1840},  {u"Cidade"_s, 1840},
        {u"Bairro"_s, 1840},     {u"Endereço"_s, 2140}, {u"CEP"_s, 1440},     {u"Telefone"_s, 1440},
        {u"Celular/Nextel"_s, 1640}, {u"E-mail"_s, 2040}, {u"Site"_s, 2140}};
    for (const auto &[titulo, largura] : colunas)
        lstcontato->adicionarColuna(titulo, largura);
    lstcontato->move(0, px(TopoListaTwips));
    definirLista(lstcontato);

    Picture1 = novo<QFrame>(this, "Picture1");
    Picture1->setAutoFillBackground(true);
    Picture1->setPalette(lbltopo->palette());
    Label1 = new QLabel(p.rotuloFiltro.toString(), Picture1);
    Label1->setObjectName(u"Label1"_s);
    cbotipo = novo<QComboBox>(Picture1, "cbotipo");
    Label1->setBuddy(cbotipo);
    txtbusca = construcao::caixa(Picture1, "txtbusca", u"Os dados são filtrados assim quando são digitados"_s);
    cmdtudo = construcao::botao(Picture1, "cmdtudo", u"Mostrar Tudo"_s);
    Label1->setGeometry(px(120), px(180), px(1500), px(255));
    cbotipo->setGeometry(px(1680), px(135), px(2400), px(315));
    txtbusca->setGeometry(px(4200), px(135), px(3600), px(315));
    cmdtudo->setGeometry(px(7920), px(105), px(1500), px(375));

    // The bar belongs to the base class. Changing its parent makes its position relative to the
    // panel, and Qt hides a widget when its parent changes, so it stays hidden until it is shown
    // again.
    barraprogresso->setParent(Picture1);
    barraprogresso->setGeometry(px(9600), px(165), px(2400), px(255));

    for (QComboBox *c : {cbofiltro, cboordem, cbotipo})
        recusarDigitacao(c);
    for (QWidget *w : std::initializer_list<QWidget *>{txtbusca, cbofiltro, cboordem, cbotipo, cmdtudo})
        ligarAtalhos(w);

    // Load: the search fields, and the key column hidden.
    cbotipo->addItems({p.nomeDo(), u"País"_s, u"Estado"_s, u"Cidade"_s, u"Bairro"_s, u"Data de nascimento"_s});
    // The key stays in cell 0 of each row although the user does not see the column.
    lstcontato->definirLarguraColunaTwips(0, 0);

    // The commands of the toolbar and the pop-up menu, as the side names them.
    const bool clientes = lado == Lado::Receber;
    const QString palavra = p.palavra.toString();
    QList<Comando> comandos;
    // Appends a command and returns a pointer into the list. The next append may move the
    // elements, so the separator flags have to be set before another command is added.
    auto comando = [&comandos](const char *chave, const QString &barra, const QString &dica, const char *item,
                               const QString &menu, const QKeySequence &atalho, std::function<void()> f) {
        Comando c;
        c.chave = chave;
        c.legendaBarra = barra;
        c.dica = dica;
        c.item = item;
        c.legendaMenu = menu;
        c.atalho = atalho;
        c.executar = std::move(f);
        comandos << c;
        return &comandos.last();
    };
    comando("novo", u"Novo "_s + palavra, u"Cadastrar novo contato"_s, "mnunovo", u"Novo "_s + palavra,
            QKeySequence(u"Ctrl+A"_s), [this] { adicionar(); });
    comando("editar", clientes ? u"Editar cliente"_s : u"Editar"_s, u"Editar o contato selecionado"_s, "mnueditar",
            p.editarTexto(), QKeySequence(u"Ctrl+E"_s), [this] { editar(); });
    // The local pointer hides the method of the same name, hence `this->remover()` in the lambda;
    // `txt` below does the same.
    Comando *remover = comando("remover", u"Remover"_s, u"Remover o contato selecionado"_s, "mnuremover",
                               u"Remover "_s + palavra, QKeySequence(u"Ctrl+R"_s), [this] { this->remover(); });
    remover->separadorBarra = true;
    remover->separadorMenu = true;
    comando("mala", u"Mala direta"_s, clientes ? QString() : u"Imprime etiquetas para o envio de mala direta"_s,
            "mnumaladireta", clientes ? u"Mala Direta / Etiquetas"_s : u"Mala direta / Etiquetas"_s, {},
            [this] { malaDireta(); });
    comando("imprimir", u"Imprimir lista"_s, u"Imprimir lista de contato"_s, "mnuimprimir", u"Imprimir lista"_s,
            QKeySequence(u"Ctrl+I"_s), [this] { Imprimir(); });
    comando("html", u"Salvar em HTML"_s, u"Salvar lista de contato em html"_s, "mnuhtml", u"Salvar em HTML"_s,
            QKeySequence(u"Ctrl+S"_s), [this] { HTML(); });
    Comando *txt = comando("txt", u"Salvar em TXT"_s, u"Salvar lista de contato em txt"_s, "mnutxt",
                           u"Salvar em TXT"_s, QKeySequence(u"Ctrl+T"_s), [this] { this->txt(); });
    txt->separadorBarra = true;
    txt->separadorMenu = true;
    Comando *fin = comando("financeiro", u"Financeiro"_s, {}, "mnufin", u"Financeiro do "_s + palavra,
                           QKeySequence(u"Ctrl+F"_s), [this] { financeiro(); });
    fin->separadorMenu = true;
    // This command and the next have a null key and no toolbar caption, only menu texts.
    comando(nullptr, {}, {}, "mnuemail", u"Enviar e-mail"_s, {}, [this] { enviarEmail(); });
    comando(nullptr, {}, {}, "mnusite", u"Acessar site"_s, clientes ? QKeySequence(u"Ctrl+W"_s) : QKeySequence(),
            [this] { acessarSite(); });
    definirComandos(comandos);

    // `activated` fires when the user picks an entry, not when code changes the selection, so
    // filling the combo boxes starts no query. `textChanged` also fires for changes made by code.
    connect(cbofiltro, &QComboBox::activated, this, &ListaParte::recarregar);
    connect(cboordem, &QComboBox::activated, this, &ListaParte::recarregar);
    connect(txtbusca, &QLineEdit::textChanged, this, &ListaParte::recarregar);
    connect(cmdtudo, &QPushButton::clicked, this, &ListaParte::Carregartudo);

    resize(px(12000), px(7200));
}

ListaParte::~ListaParte() = default;

const PerfilParte &ListaParte::perfil() const
{
    return perfilParte(m_lado);
}

// Keeps the search panel against the bottom edge at full width: with a window 600 pixels high and
// a panel of 40, its top is at 560.
void ListaParte::ajustarLayout()
{
    const int painel = px(PainelTwips);
    Picture1->setGeometry(0, height() - painel, width(), painel);
}

void ListaParte::recarregar()
{
    // Spaces alone count as blank. The filter would trim them to the pattern "%%", which leaves
    // out rows where the searched column is NULL.
    if (txtbusca->text().trimmed().isEmpty())
        Carregartudo();
    else
        Carregarfiltro();
}

std::optional<QString> ListaParte::ordem() const
{
    const auto campo = campoOrdemParte(cbofiltro->currentText(), perfil());
    if (!campo)
        return std::nullopt;
    // The name breaks ties: Estado with Decrescente gives " ORDER BY estado DESC, nome ASC". When
    // the name is itself the sort field, the second term changes nothing.
    return u" ORDER BY "_s + colunaOrdem(*campo) + (ordemDecrescente(cboordem->currentText()) ? u" DESC"_s : u" ASC"_s)
           + u", nome ASC"_s;
}

bool ListaParte::carregarPartes(const QString &sql, const Valores &valores, const QString &titulo)
{
    // The reader needs an open recordset to find its fields, so it is created at the first row and
    // reused for the rest. It sits behind a shared pointer so that copies of the lambda share one
    // reader.
    auto leitor = std::make_shared<std::optional<LeitorParte>>();
    return carregarConsulta(sql, valores, [leitor](const Recordset &rs) {
        if (!*leitor)
            leitor->emplace(rs);
        LinhaLista linha;
        linha.textos = celulasParte((*leitor)->ler(rs), true);
        return linha;
    }, titulo);
}

void ListaParte::Carregartudo()
{
    const auto o = ordem();
    if (!o) {
        // Rows from an earlier load must not stay on screen as if they answered the refused
        // choice.
        lstcontato->limpar();
        m_ctx.interacao.erro(u"O campo de ordenação escolhido não existe."_s);
        return;
    }
    carregarPartes(u"SELECT * FROM "_s + perfil().tabelaTexto() + *o, {}, perfil().exibindoTodos());
}

// Both the sort and the search field must be recognised before any SQL is built. Typing "ana" with
// País chosen gives WHERE pais LIKE ? with "%ana%" bound, followed by the ORDER BY from ordem().
void ListaParte::Carregarfiltro()
{
    const auto o = ordem();
    const auto busca = campoBuscaParte(cbotipo->currentText(), perfil());
    if (!o || !busca) {
        lstcontato->limpar();
        m_ctx.interacao.erro(u"O campo de ordenação ou de busca escolhido não existe."_s);
        return;
    }
    // Containment, letter case ignored; what the user types is taken literally.
    const QString padrao = u"%"_s + escaparLike(txtbusca->text().trimmed()) + u"%"_s;
    // In the SQL the escape clause holds a single backslash, doubled here only for the C++
    // literal. It must be the same character that escaparLike puts before a wildcard.
    carregarPartes(u"SELECT * FROM "_s + perfil().tabelaTexto() + u" WHERE "_s + colunaBusca(*busca)
                       + u" LIKE ? ESCAPE '\\'"_s + *o,
                   {padrao}, u"Filtrando dados por "_s + cbotipo->currentText() + u" - "_s + txtbusca->text());
}

int ListaParte::excluir(Conexao &conexao, const QString &chave)
{
    return gravacaoparte::remover(conexao, m_lado, chave);
}

// Reads the party again by its key instead of using the row's cells, which hold display forms with
// added spaces and lack `insc`, `local` and `adicionais`. The dialog opens only once the read has
// succeeded, so an error or a vanished row leaves no empty dialog behind.
void ListaParte::editar()
{
    if (lstcontato->numLinhas() == 0)
        return;
    const QString chave = chaveSelecionada();
    if (chave.isEmpty())
        return;
    std::optional<Parte> parte;
    try {
        const auto conexao = conexaoDoTrabalho(m_ctx);
        parte = gravacaoparte::ler(*conexao, m_lado, chave);
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return;
    }
    if (!parte) {
        m_ctx.interacao.mensagem(
            u"O item selecionado não foi encontrado no banco de dados, ele pode ter sido removido."_s,
            tituloAplicacao(), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    DialogoParte *d = mostrarDialogoParte(m_ctx, m_lado);
    d->limpar();  // nothing of a party shown before may stay
    d->setWindowTitle(perfil().editarTexto());
    d->cmdok->setText(perfil().editarTexto());
    d->preencher(*parte);
    d->carregar();
    d->repaint();
}

void ListaParte::adicionar()
{
    DialogoParte *d = mostrarDialogoParte(m_ctx, m_lado);
    // Title and button text are set at every opening, because editar() puts its own texts in the
    // same two places.
    d->setWindowTitle(u"Cadastrar novo "_s + perfil().palavra);
    d->cmdok->setText(perfil().adicionarTexto());
    d->carregar();
}

JanelaLista::Saida ListaParte::saida() const
{
    const bool clientes = m_lado == Lado::Receber;
    Saida s;
    s.tituloArquivo = clientes ? u"LISTA DE CLIENTES"_s : u"LISTA DE FORNECEDOR"_s;
    s.tituloImpressao = clientes ? u"LISTA DE CLIENTES"_s : u"LISTA DE FORNECEDORES"_s;
    s.dialogoTxt = u"Salvar lista de "_s + perfil().plural + u" em txt"_s;
    s.dialogoHtml = u"Salvar lista de "_s + perfil().plural + u" em html"_s;
    return s;
}

void ListaParte::atalhoProprio(int tecla)
{
    if (tecla == Qt::Key_F)
        financeiro();
}

std::optional<QString> ListaParte::enderecoSite(const QString &site)
{
    QString texto = site.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    if (QUrl(texto).scheme().isEmpty())
        texto.prepend(u"http://"_s);
    const QUrl url(texto, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != u"http"_s && esquema != u"https"_s) || url.host().isEmpty())
        return std::nullopt;
    return url.toString(QUrl::FullyEncoded);
}

QString ListaParte::linkEmail(const QString &email)
{
    QUrl url;
    url.setScheme(u"mailto"_s);
    url.setPath(email.trimmed());
    return url.toString(QUrl::FullyEncoded);
}

void ListaParte::enviarEmail()
{
    const int linha = lstcontato->linhaSelecionada();
    if (linha < 0)
        return;
    m_ctx.shell.abrir(linkEmail(lstcontato->texto(linha, 13)));
}

void ListaParte::acessarSite()
{
    const int linha = lstcontato->linhaSelecionada();
    if (linha < 0)
        return;
    const QString site = lstcontato->texto(linha, 14);
    // A party without a site still has one space in this cell, so the text is trimmed before the
    // test; such a row gets no error message.
    if (site.trimmed().isEmpty())
        return;
    if (const auto endereco = enderecoSite(site))
        m_ctx.shell.abrir(*endereco);
    else
        m_ctx.interacao.mensagem(u"O site deste cadastro não é um endereço http ou https."_s, u"Erro"_s, Botoes::Ok,
                                 Icone::Critico);
}

void ListaParte::financeiro()
{
    abrirHistorico(m_ctx, m_lado);
}

// The query has no WHERE clause, so the labels cover the whole table even while the list is
// filtered.
void ListaParte::malaDireta()
{
    frmConfEtiqueta *f = m_ctx.mostrar<frmConfEtiqueta>();
    f->carregarsql(u"Select * from "_s + perfil().tabelaTexto());
}

// The search goes by concrete class, as each side has its own window type.
ListaParte *listaParteCarregada(Contexto &ctx, Lado lado)
{
    if (lado == Lado::Receber)
        return ctx.achar<frmcliente>();
    return ctx.achar<frmfornecedor>();
}

} // namespace finvora
