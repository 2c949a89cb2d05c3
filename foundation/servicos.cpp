/*
 * Keeps a fixed directory of named commands, so that the caller of a command needs to know only
 * its name. The constructor turns the table below into map entries, each with its owning subsystem
 * and an empty callable; registrar later fills an entry and executar finds and calls it. No method
 * adds or removes a name after construction, so a name absent from the table can be neither
 * registered nor run. The queries read the same map and tell unknown names from names still
 * waiting for their callable. In the other direction, naPrincipal hands the main window to a
 * callable while the shared pointer is set.
 */
#include "foundation/servicos.h"

#include "foundation/janelaprincipal.h"

namespace finvora {

namespace {

// One row of the constant table. It holds only an enum value and a pointer to a literal, so the
// whole table can be constexpr; QString keys are made from it when a Servicos is constructed.
struct Conhecido
{
    // The owner, which registrar compares with the subsystem its caller gives.
    Subsistema subsistema;
    // Must be null-terminated: QString::fromUtf16 is called without a length and reads up to the
    // terminator.
    const char16_t *nome;
};

// Every command the main window, its toolbar, its tab buttons and its pop-up menus run in
// another subsystem. A window that needs preparing before use appears once per preparation.
constexpr Conhecido conhecidos[] = {
    // Entries
    {Subsistema::Lancamentos, u"adicionarpagar"},
    {Subsistema::Lancamentos, u"adicionarreceber"},
    {Subsistema::Lancamentos, u"multiplospagar"},
    {Subsistema::Lancamentos, u"multiplosreceber"},
    {Subsistema::Lancamentos, u"alterarpagar"},
    {Subsistema::Lancamentos, u"alterarreceber"},
    {Subsistema::Lancamentos, u"removerpagar"},
    {Subsistema::Lancamentos, u"removerreceber"},
    {Subsistema::Lancamentos, u"recibopagar"},
    {Subsistema::Lancamentos, u"reciboreceber"},
    {Subsistema::Lancamentos, u"vencmespagar"},
    {Subsistema::Lancamentos, u"vencmesreceber"},
    {Subsistema::Lancamentos, u"VerificarVencimentos"},  // loads frmalerta and runs its check
    {Subsistema::Lancamentos, u"frmjurosdesconto"},
    {Subsistema::Lancamentos, u"frmjurosparcelado"},
    // Bank and cash accounts
    {Subsistema::Bancos, u"adicionarbanco"},
    {Subsistema::Bancos, u"alterarbanco"},
    {Subsistema::Bancos, u"removerbanco"},
    {Subsistema::Bancos, u"frmrelacaodesluc"},
    {Subsistema::Bancos, u"frmconfextrato"},
    {Subsistema::Bancos, u"frmdatabanco"},
    {Subsistema::Bancos, u"frmsaldodia"},
    // Cost and profit centres
    {Subsistema::Centros, u"frmcentrocusto"},
    {Subsistema::Centros, u"frmcentrolucro"},
    {Subsistema::Centros, u"frmconfrelatorio2/centrocusto"},
    {Subsistema::Centros, u"frmconfrelatorio2/centrolucro"},
    {Subsistema::Centros, u"estplanopagar"},
    {Subsistema::Centros, u"estplanoreceber"},
    // Clients and suppliers
    {Subsistema::Partes, u"frmcliente"},   // shows, Carregartudo, focus on cbotipo
    {Subsistema::Partes, u"frmfornecedor"},
    {Subsistema::Partes, u"frmfincli"},    // shows, carregarcli
    {Subsistema::Partes, u"frmfinforn"},   // shows, carregarforn
    {Subsistema::Partes, u"retcliente"},
    {Subsistema::Partes, u"retfornecedor"},
    {Subsistema::Partes, u"frmboleto"},
    {Subsistema::Partes, u"frmcadforn/adicionar"},  // shown as "Adicionar fornecedor", carregar
    {Subsistema::Partes, u"frmcadcli/adicionar"},   // shown as "Adicionar cliente", carregar
    // Reports and queries
    {Subsistema::Relatorios, u"frmgeradorret"},
    {Subsistema::Relatorios, u"frmconfrelatorio/picpagar"},
    {Subsistema::Relatorios, u"frmconfrelatorio/picreceber"},
    {Subsistema::Relatorios, u"frmgerenciamento/picdespesas"},
    {Subsistema::Relatorios, u"frmgerenciamento/piclucros"},
    // Period movement reports
    {Subsistema::Movimento, u"mnudiapagar_Click"},
    {Subsistema::Movimento, u"mnudiareceber_Click"},
    {Subsistema::Movimento, u"mnumespagar_Click"},
    {Subsistema::Movimento, u"mnumesreceber_Click"},
    {Subsistema::Movimento, u"mnuanualpagar_Click"},
    {Subsistema::Movimento, u"mnuanualreceber_Click"},
    {Subsistema::Movimento, u"retdiapagar"},
    {Subsistema::Movimento, u"retmespagar"},
    {Subsistema::Movimento, u"retanopagar"},
    {Subsistema::Movimento, u"retdiareceber"},
    {Subsistema::Movimento, u"retmesreceber"},
    {Subsistema::Movimento, u"retanoreceber"},
    // Monthly views and cash flow
    {Subsistema::Mensal, u"frmpormes/pagar"},
    {Subsistema::Mensal, u"frmpormes/receber"},
    {Subsistema::Mensal, u"frmvenpormes/pagar"},
    {Subsistema::Mensal, u"frmvenpormes/receber"},
    {Subsistema::Mensal, u"frmconfluxo/geral"},
    {Subsistema::Mensal, u"frmconfluxo/pagar"},
    {Subsistema::Mensal, u"frmconfluxo/receber"},
    // Statistics and charts
    {Subsistema::Estatisticas, u"estpagar"},
    {Subsistema::Estatisticas, u"estreceber"},
    {Subsistema::Estatisticas, u"estmovimento"},
    {Subsistema::Estatisticas, u"estcliente"},
    {Subsistema::Estatisticas, u"estfornecedor"},
    {Subsistema::Estatisticas, u"estdiapagar"},
    {Subsistema::Estatisticas, u"estmespagar"},
    {Subsistema::Estatisticas, u"estanopagar"},
    {Subsistema::Estatisticas, u"estdiareceber"},
    {Subsistema::Estatisticas, u"estmesreceber"},
    {Subsistema::Estatisticas, u"estanoreceber"},
    {Subsistema::Estatisticas, u"gradiapagar"},
    {Subsistema::Estatisticas, u"gramespagar"},
    {Subsistema::Estatisticas, u"graanopagar"},
    {Subsistema::Estatisticas, u"gradiareceber"},
    {Subsistema::Estatisticas, u"gramesreceber"},
    {Subsistema::Estatisticas, u"graanoreceber"},
    {Subsistema::Estatisticas, u"frmconfgrafico/picpagar"},
    {Subsistema::Estatisticas, u"frmconfgrafico/picreceber"},
    {Subsistema::Estatisticas, u"frmconfgrafico/picfnvr"},
    // Comparisons and goals
    {Subsistema::Comparacoes, u"compararpagar"},
    {Subsistema::Comparacoes, u"compararreceber"},
    {Subsistema::Comparacoes, u"projecaopagar"},
    {Subsistema::Comparacoes, u"projecaoreceber"},
    // E-mail delivery
    {Subsistema::Email, u"mnuretviaemail_Click"},
    {Subsistema::Email, u"mnuestviaemail_Click"},
    // Appointments and service orders
    {Subsistema::Compromissos, u"frmcompromisso"},  // shows, focus on cbodata1
    {Subsistema::Compromissos, u"mnuretcompgeral_Click"},
    {Subsistema::Compromissos, u"mnuretcompmes_Click"},
    {Subsistema::Compromissos, u"mnuretcompdia_Click"},
    {Subsistema::Compromissos, u"frmordemserv"},
};

} // namespace

// Must list every name before any registration, because registrar fills existing entries and never
// creates one.
Servicos::Servicos()
{
    // emplace leaves an existing key untouched, so a name listed twice would stay with the
    // subsystem of its first row.
    for (const Conhecido &c : conhecidos)
        m_comandos.emplace(QString::fromUtf16(c.nome), Entrada{c.subsistema, {}});
}

// Registering a name again replaces the earlier callable, so the last registration wins.
bool Servicos::registrar(Subsistema subsistema, const QString &nome, Comando comando)
{
    const auto it = m_comandos.find(nome);
    // The end test comes first because the other tests read the entry. For example, "estpagar"
    // offered by Lancamentos is refused, since the table gives it to Estatisticas. Refusing an
    // empty callable also means that a registration cannot be withdrawn through this method.
    if (it == m_comandos.end() || it->second.subsistema != subsistema || !comando)
        return false;
    it->second.comando = std::move(comando);
    return true;
}

// The result says whether the name is known, not whether anything ran: "frmboleto" before its
// registration gives true and does nothing. An exception thrown by the command reaches the caller.
bool Servicos::executar(const QString &nome) const
{
    const auto it = m_comandos.find(nome);
    if (it == m_comandos.end())
        return false;
    // Copied first: the command may register another one, or this one again, while it runs.
    const Comando comando = it->second.comando;
    // Calling an empty std::function throws std::bad_function_call, so an entry without a callable
    // is passed over.
    if (comando)
        comando();
    return true;
}

// Names are compared exactly, letter case included: "frmboleto" exists, "frmBoleto" does not.
bool Servicos::existe(const QString &nome) const
{
    return m_comandos.count(nome) != 0;
}

// False both for an unknown name and for a known one without a callable; existe separates the two
// cases.
bool Servicos::disponivel(const QString &nome) const
{
    const auto it = m_comandos.find(nome);
    return it != m_comandos.end() && bool(it->second.comando);
}

// An unknown name gives nullopt, since the enum has no value that stands for no subsystem.
std::optional<Subsistema> Servicos::subsistema(const QString &nome) const
{
    const auto it = m_comandos.find(nome);
    if (it == m_comandos.end())
        return std::nullopt;
    return it->second.subsistema;
}

// Walks the whole map, so the names come out in key order, which compares character codes:
// "VerificarVencimentos" precedes "adicionarpagar" because capitals sort before small letters.
QStringList Servicos::comandos(Subsistema subsistema) const
{
    QStringList nomes;
    for (const auto &[nome, entrada] : m_comandos)
        if (entrada.subsistema == subsistema)
            nomes << nome;
    return nomes;
}

// Includes the names whose callable is still empty.
QStringList Servicos::comandos() const
{
    QStringList nomes;
    for (const auto &par : m_comandos)
        nomes << par.first;
    return nomes;
}

// Runs `f` before returning. An empty `f` is ignored like a null window, because calling it would
// throw.
void Servicos::naPrincipal(const std::function<void(JanelaPrincipal &)> &f) const
{
    if (principal && f)
        f(*principal);
}

} // namespace finvora
