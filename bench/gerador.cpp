/*
 * Fills a new book database with made-up but repeatable data. gerarLivro checks its options, has
 * the file created, then writes accounts, parties, centres, entries, bank movements and
 * appointments in one transaction. The name lists feed both the registration tables and the
 * entries, so an entry's party and centre have rows of their own. One Sorteio is passed along by
 * reference for the whole run, so the order of draws is part of the result: adding, dropping or
 * moving one shifts what is drawn after it for the same seed.
 */
#include "gerador.h"

#include <QDir>
#include <QFileInfo>
#include <random>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "foundation/conectarbd.h"
#include "platform/bd.h"

namespace finvora::gerador {

using namespace Qt::StringLiterals;

namespace {

/// A small deterministic source: mt19937 is the same everywhere, and the mappings below are ours
/// (the standard distributions differ between libraries).
class Sorteio
{
public:
    explicit Sorteio(quint32 semente) : m_mt(semente) {}
    // Each ate, chance or um call takes exactly one number from here. ate divides by n, so n must
    // be above zero, and um needs a non-empty list for the same reason.
    quint32 bruto() { return m_mt(); }
    /// 0 .. n-1
    int ate(int n) { return int(bruto() % quint32(n)); }
    /// true with probability p percent
    bool chance(int porcento) { return ate(100) < porcento; }
    template <class L> const auto &um(const L &lista) { return lista[ate(int(lista.size()))]; }

private:
    std::mt19937 m_mt;
};

// Goes through b once for each item of a, so the first five suppliers all start with
// Distribuidora. Names are drawn by index, so reordering either list changes the book a seed
// gives.
QStringList combinar(const QStringList &a, const QStringList &b, const QString &meio = u" "_s)
{
    QStringList r;
    for (const QString &x : a)
        for (const QString &y : b)
            r << x + meio + y;
    return r;
}

/// Amounts with a long tail, in cents: most are small bills, a few are large.
qint64 valorCentavos(Sorteio &s, bool receita)
{
    // One draw picks the band: 55% fall in the first, 30% in the second, 12% in the third and 3%
    // in the last. A second draw places the amount inside it.
    const int faixa = s.ate(100);
    qint64 reais;
    if (faixa < 55)
        reais = 15 + s.ate(485);        // 15 .. 499
    else if (faixa < 85)
        reais = 500 + s.ate(2500);      // 500 .. 2.999
    else if (faixa < 97)
        reais = 3000 + s.ate(12000);    // 3.000 .. 14.999
    else
        reais = 15000 + s.ate(85000);   // 15.000 .. 99.999
    // Receipts run a quarter higher, in whole reais: 499 becomes 499 + 124 = 623. Cents come
    // afterwards, so 50 of them give 62350.
    if (receita)
        reais += reais / 4;
    return reais * 100 + s.ate(100);
}

struct Linha
{
    QString data, descricao, documento, parte, vencimento, valor, pago, moeda, estatus, origem, informacoes;
};

Linha lancamento(Sorteio &s, const Opcoes &o, bool receita, const QStringList &partes, const QStringList &centros,
                 const QStringList &contasLista)
{
    static const QStringList informacoes = {u"- "_s, u"- "_s, u"- "_s, u"Pago via PIX "_s, u"Débito automático "_s,
                                            u"Conferir nota fiscal "_s, u"Parcela única "_s, u"Renegociado "_s};
    const int dias = int(o.inicio.daysTo(o.fim));
    // ate stops short of its argument, so dias + 1 lets the last day be drawn too. A period of a
    // single day gives ate(1), which is 0.
    const QDate data = o.inicio.addDays(s.ate(dias + 1));
    // A fifth fall due on the day itself, the others 0 to 60 days later, so a due date can lie
    // after o.fim. Its daysTo is then negative and the entry counts as recent.
    const QDate vencimento = data.addDays(s.chance(20) ? 0 : s.ate(61));
    const qint64 valor = valorCentavos(s, receita);

    // Older entries are mostly settled; the recent ones are mostly still open.
    const bool antiga = vencimento.daysTo(o.fim) > 60;
    // A due date 61 days before the end of the period settles in 88% of cases, one 60 days before
    // it in 30%.
    const bool concluida = s.chance(antiga ? 88 : 30);
    // pago equals valor exactly when the status becomes Concluído. A partial payment is 10% to
    // 89%, cut to whole cents: 33% of 12345 is 4073. It stays below valor and leaves the entry
    // Pendente.
    qint64 pago = 0;
    if (concluida)
        pago = valor;
    else if (s.chance(15))
        pago = valor * (10 + s.ate(80)) / 100;  // a partial payment

    Linha l;
    l.data = dataParaGravar(data);
    l.vencimento = dataParaGravar(vencimento);
    l.descricao = s.um(centros);
    l.parte = s.um(partes);
    const int doc = s.ate(100);
    if (doc < 65)
        l.documento = u"NF "_s + QString::number(1000 + s.ate(899000)) + u" "_s;
    else if (doc < 85)
        l.documento = u"Boleto "_s + QString::number(10000 + s.ate(89999)) + u" "_s;
    else if (doc < 92)
        l.documento = u"Recibo "_s + QString::number(1 + s.ate(999)) + u" "_s;
    else
        l.documento = u" "_s;
    l.valor = Dinheiro::deCentavos(valor).formatarGravado();
    l.pago = Dinheiro::deCentavos(pago).formatarGravado();
    const int moeda = s.ate(100);
    l.moeda = moeda < 97 ? u"R$"_s : moeda < 99 ? u"$"_s : u"€"_s;
    l.estatus = concluida ? u"Concluído"_s : u"Pendente"_s;
    // The first account gets an extra share: 30% straight away, then a tenth of the remaining
    // picks, about 37% overall.
    l.origem = s.chance(1) ? u"-"_s : s.chance(30) ? contasLista[0] : s.um(contasLista);
    // Drawn even when an instalment text replaces it below. There ate(10) = 3 gives total = 5 and
    // a number from 1 to 5, such as Parcela 2/5.
    l.informacoes = s.um(informacoes);
    if (s.chance(5)) {
        const int total = 2 + s.ate(10);
        l.informacoes = u"Parcela %1/%2 "_s.arg(1 + s.ate(total)).arg(total);
    }
    return l;
}

} // namespace

QStringList fornecedores()
{
    const QStringList tipos = {u"Distribuidora"_s, u"Comercial"_s,  u"Papelaria"_s,   u"Auto Posto"_s,
                               u"Transportadora"_s, u"Construtora"_s, u"Supermercado"_s, u"Farmácia"_s,
                               u"Gráfica"_s,       u"Elétrica"_s,   u"Imobiliária"_s, u"Informática"_s};
    const QStringList nomes = {u"São Jorge Ltda"_s, u"Boa Vista ME"_s,   u"Nordeste S.A."_s,
                               u"Paulista Ltda"_s,  u"Horizonte EIRELI"_s};
    return combinar(tipos, nomes);  // 60 suppliers
}

QStringList clientes()
{
    const QStringList nomes = {u"Maria"_s,   u"José"_s,     u"Ana"_s,    u"João"_s,   u"Francisco"_s,
                               u"Antônia"_s, u"Carlos"_s,   u"Paulo"_s,  u"Adriana"_s, u"Luiz"_s,
                               u"Márcia"_s,  u"Fernanda"_s, u"Raimundo"_s, u"Juliana"_s, u"Sebastião"_s,
                               u"Patrícia"_s};
    const QStringList sobrenomes = {u"da Silva"_s, u"dos Santos"_s, u"de Oliveira"_s, u"Souza"_s, u"Conceição"_s};
    QStringList r = combinar(nomes, sobrenomes);  // 80 people
    r << u"Padaria Pão Quente Ltda"_s << u"Escola Criança Feliz"_s << u"Clínica Bem-Estar"_s
      << u"Restaurante Sabor Mineiro"_s << u"Academia Corpo em Forma"_s << u"Condomínio Jardim das Flores"_s;
    return r;
}

// Caixa must stay first, as lancamento favours index 0. Cofre is matched by its text in
// gerarLivro, which opens it with no balance.
QStringList contas()
{
    return {u"Caixa"_s,        u"Banco do Brasil"_s, u"Itaú"_s,  u"Bradesco"_s, u"Caixa Econômica"_s,
            u"Santander"_s,    u"Nubank"_s,          u"Inter"_s, u"Sicredi"_s,  u"Cofre"_s};
}

// Used twice by gerarLivro: as the rows of pcontapagar and as the descricao of the payables.
// centrosDeLucro does the same for receivables.
QStringList centrosDeCusto()
{
    return {u"Aluguel"_s,
            u"Energia elétrica"_s,
            u"Água e esgoto"_s,
            u"Telefone e internet"_s,
            u"Salários e encargos"_s,
            u"Pró-labore"_s,
            u"Impostos e taxas"_s,
            u"Material de escritório"_s,
            u"Manutenção e reparos"_s,
            u"Combustível"_s,
            u"Compra de mercadorias"_s,
            u"Marketing e publicidade"_s,
            u"Honorários contábeis"_s,
            u"Seguros"_s,
            u"Tarifas bancárias"_s,
            u"Frete e transporte"_s,
            u"Limpeza e conservação"_s,
            u"Equipamentos"_s,
            u"Software e licenças"_s,
            u"Alimentação"_s,
            u"Viagens e hospedagem"_s,
            u"Condomínio"_s,
            u"IPTU"_s,
            u"Treinamentos"_s,
            u"Juros e multas"_s};
}

QStringList centrosDeLucro()
{
    return {u"Venda de mercadorias"_s, u"Prestação de serviços"_s, u"Consultoria"_s,  u"Aluguel recebido"_s,
            u"Comissões"_s,            u"Rendimentos de aplicação"_s, u"Assinaturas"_s, u"Contratos de manutenção"_s,
            u"Projetos"_s,             u"Licenciamento"_s,          u"Reembolsos"_s,   u"Outras receitas"_s};
}

bool gerarLivro(const QString &pasta, const Opcoes &o, QString *erro, Resumo *resumo)
{
    auto falha = [erro](const QString &d) {
        if (erro)
            *erro = d;
        return false;
    };
    // Tested before the file is touched. It also guarantees a day count of zero or more, which the
    // date draws need. Zero entries are accepted: accounts, parties, centres and ten movements are
    // still written.
    if (o.lancamentos < 0 || !o.inicio.isValid() || !o.fim.isValid() || o.fim < o.inicio)
        return falha(u"Parâmetros inválidos."_s);
    const QString caminho = QDir(pasta).filePath(u"dados.fnvdb"_s);
    QString motivo;
    // A failure here returns without deleting, so a book that was already at this path survives.
    // The removal in the catch is reached only after this call has succeeded.
    if (!criarBancoDados(caminho, &motivo))
        return falha(motivo);

    Resumo r;
    try {
        auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
        // One transaction spans the inserts, and confirmar() is called after the last. It and the
        // connection handle live inside the try, so both are destroyed before the catch removes
        // the file.
        Transacao t(*c);
        Sorteio s(o.semente);

        const QStringList contasLista = contas();
        for (const QString &conta : contasLista) {
            const qint64 saldo = conta == u"Cofre"_s ? 0 : qint64(s.ate(5000000)) * 10;
            c->Execute(u"INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"_s,
                       {conta, Dinheiro::deCentavos(saldo).formatarGravado(), u"Conta de movimento "_s});
            ++r.contas;
        }
        // ufs and cidades are parallel: one index picks from both, so index 2 gives MG with Belo
        // Horizonte. Add to both at the same position.
        const QStringList ufs = {u"SP"_s, u"RJ"_s, u"MG"_s, u"BA"_s, u"PR"_s, u"RS"_s, u"PE"_s, u"CE"_s};
        const QStringList cidades = {u"São Paulo"_s, u"Rio de Janeiro"_s, u"Belo Horizonte"_s, u"Salvador"_s,
                                     u"Curitiba"_s,  u"Porto Alegre"_s,   u"Recife"_s,         u"Fortaleza"_s};
        const QStringList bairros = {u"Centro"_s, u"Jardim América"_s, u"Vila Nova"_s, u"Boa Vista"_s};
        // Parties in the stored forms of the record dialog: every column text, tipo "f" or "j",
        // the postal code in tel and the telephone in tel2.
        auto cadastrar = [&](const QString &tabela, const QStringList &nomes) {
            for (const QString &nome : nomes) {
                const int i = s.ate(int(ufs.size()));
                const bool pessoa = s.chance(30);
                // Only people get a birth date, and four in five of them. Days stop at 28 so that
                // they exist in each month.
                const QString nascimento =
                    pessoa && s.chance(80) ? u"%1/%2/%3"_s.arg(1940 + s.ate(65))
                                                 .arg(1 + s.ate(12), 2, 10, QLatin1Char('0'))
                                                 .arg(1 + s.ate(28), 2, 10, QLatin1Char('0'))
                                           : QString();
                // The table name is joined into the text because a placeholder can stand only for
                // a value; the callers pass fixed names. Draws inside the braces run left to
                // right, as the language guarantees for a braced list, so reordering the values
                // changes the book.
                c->Execute(u"INSERT INTO "_s + tabela
                               + u" (nome, cpf, nascimento, pais, estado, cidade, bairro, endereco, tel, tel2, cel, "
                                 u"site, email, insc, local, adicionais, tipo) "
                                 u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                           {nome,
                            pessoa ? u"%1.%2.%3-%4"_s.arg(100 + s.ate(900)).arg(100 + s.ate(900)).arg(100 + s.ate(900))
                                         .arg(10 + s.ate(90))
                                   : u"%1.%2.%3/0001-%4"_s.arg(10 + s.ate(90)).arg(100 + s.ate(900))
                                         .arg(100 + s.ate(900)).arg(10 + s.ate(90)),
                            nascimento, u"Brasil"_s, ufs[i], cidades[i], s.um(bairros),
                            u"Rua %1, %2"_s.arg(s.chance(50) ? u"das Flores"_s : u"XV de Novembro"_s).arg(1 + s.ate(2000)),
                            u"%1-%2"_s.arg(s.ate(100000), 5, 10, QLatin1Char('0')).arg(s.ate(1000), 3, 10, QLatin1Char('0')),
                            u"(%1) 3%2-%3"_s.arg(11 + s.ate(80)).arg(100 + s.ate(900)).arg(1000 + s.ate(9000)),
                            s.chance(60) ? u"(%1) 9%2-%3"_s.arg(11 + s.ate(80)).arg(1000 + s.ate(9000)).arg(1000 + s.ate(9000))
                                         : QString(),
                            pessoa ? QString() : u"www.exemplo%1.com.br"_s.arg(s.ate(1000)),
                            u"contato%1@exemplo.com.br"_s.arg(s.ate(100000)),
                            pessoa ? QString() : QString::number(100000 + s.ate(900000)),
                            QString(), QString(), pessoa ? u"f"_s : u"j"_s});
            }
            return int(nomes.size());
        };
        const QStringList listaFornecedores = fornecedores();
        const QStringList listaClientes = clientes();
        r.fornecedores = cadastrar(u"fornecedor"_s, listaFornecedores);
        r.clientes = cadastrar(u"cliente"_s, listaClientes);
        // Extras are drawn before the entries, so asking for them also changes the entries of the
        // same seed. The running number keeps the names apart, as in Escola Criança Feliz 1.
        if (o.clientesExtras > 0) {
            // More clients than the entries name: people of the same first names and surnames.
            QStringList extras;
            extras.reserve(o.clientesExtras);
            for (int i = 0; i < o.clientesExtras; ++i)
                extras << u"%1 %2"_s.arg(s.um(listaClientes)).arg(i + 1);
            r.clientes += cadastrar(u"cliente"_s, extras);
        }
        for (const QString &centro : centrosDeCusto())
            c->Execute(u"INSERT INTO pcontapagar (descricao) VALUES (?)"_s, {centro});
        for (const QString &centro : centrosDeLucro())
            c->Execute(u"INSERT INTO pcontareceber (descricao) VALUES (?)"_s, {centro});

        const QStringList custos = centrosDeCusto();
        const QStringList lucros = centrosDeLucro();
        // First pass payables, second receivables. The two statements differ in table and party
        // column alone, so one order of bound values serves both.
        for (int lado = 0; lado < 2; ++lado) {
            const bool receita = lado == 1;
            const QString sql = receita ? u"INSERT INTO receber (data, descricao, documento, cliente, vencimento, "
                                          u"valor, pago, moeda, estatus, origem, informacoes) "
                                          u"VALUES (?,?,?,?,?,?,?,?,?,?,?)"_s
                                        : u"INSERT INTO pagar (data, descricao, documento, fornecedor, vencimento, "
                                          u"valor, pago, moeda, estatus, origem, informacoes) "
                                          u"VALUES (?,?,?,?,?,?,?,?,?,?,?)"_s;
            for (int i = 0; i < o.lancamentos; ++i) {
                const Linha l = lancamento(s, o, receita, receita ? listaClientes : listaFornecedores,
                                           receita ? lucros : custos, contasLista);
                c->Execute(sql, {l.data, l.descricao, l.documento, l.parte, l.vencimento, l.valor, l.pago, l.moeda,
                                 l.estatus, l.origem, l.informacoes});
            }
            (receita ? r.receber : r.pagar) = o.lancamentos;
        }

        // A tenth of the entries of one side, but at least ten: 10000 gives 1000 and 50 gives 10.
        const int movimentos = std::max(10, o.lancamentos / 10);
        const int dias = int(o.inicio.daysTo(o.fim));
        for (int i = 0; i < movimentos; ++i) {
            const int tipo = s.ate(3);
            const QString movimento = tipo == 0 ? u"Depósito"_s : tipo == 1 ? u"Retirada"_s : u"Transferência entre contas"_s;
            const QString origem = s.um(contasLista);
            QString destino = tipo == 2 ? s.um(contasLista) : u"-"_s;
            // A transfer must join two different accounts. On a clash the next in the list is
            // taken, wrapping at the end: Cofre at index 9 gives (9 + 1) % 10 = 0, Caixa.
            if (tipo == 2 && destino == origem)
                destino = contasLista[(contasLista.indexOf(origem) + 1) % contasLista.size()];
            c->Execute(u"INSERT INTO bancario (data, movimento, origem, destino, valor, estatus, informacoes) "
                       u"VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                       {dataParaGravar(o.inicio.addDays(s.ate(dias + 1))), movimento, origem, destino,
                        Dinheiro::deCentavos(valorCentavos(s, false)).formatarGravado(),
                        s.chance(90) ? u"Concluído"_s : u"Pendente"_s, u"- "_s});
            ++r.bancario;
        }
        // Appointments come last, so their number leaves the earlier rows of the same seed
        // unchanged.
        if (o.compromissos > 0) {
            const QStringList titulos = {u"Reunião com fornecedor"_s, u"Dentista"_s, u"Entrega de pedido"_s,
                                         u"Visita ao cliente"_s, u"Pagamento de impostos"_s, u"Revisão do carro"_s};
            const QStringList locais = {u"Escritório"_s, u"Centro"_s, u"Banco"_s, u"Cliente"_s, QString()};
            const int diasAgenda = int(o.inicio.daysTo(o.fim));
            for (int i = 0; i < o.compromissos; ++i) {
                // Hours run from 7 to 18, on the hour or the half. 70% keep the bare title and may
                // repeat; the others get i + 1 appended, as in Dentista 12.
                c->Execute(u"INSERT INTO compromisso (data, hora, titulo, local, descricao) VALUES (?, ?, ?, ?, ?)"_s,
                           {dataParaGravar(o.inicio.addDays(s.ate(diasAgenda + 1))),
                            u"%1h%2"_s.arg(7 + s.ate(12)).arg(s.chance(50) ? u"30"_s : u"00"_s),
                            s.chance(70) ? s.um(titulos) : s.um(titulos) + u" "_s + QString::number(i + 1),
                            s.um(locais), u"Levar documentos"_s});
                ++r.compromissos;
            }
        }
        t.confirmar();
        c->Close();
    } catch (const ErroBD &e) {
        // A half-filled file left here would make the next run at this path fail, since an
        // existing book is refused.
        QFile::remove(caminho);
        return falha(e.descricao());
    }
    // Copied only on success, so a failed call leaves the caller's summary as it was.
    if (resumo)
        *resumo = r;
    return true;
}

} // namespace finvora::gerador
