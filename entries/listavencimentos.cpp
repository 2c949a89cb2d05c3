/*
 * Reads the entries of one side that match a due-date condition and turns each row into ten
 * display texts plus its stored due date. doDia and doMes differ only in the condition and the
 * bound text; both go through ler. The texts built there and the headers from colunas are paired
 * by position, so a column added, removed or moved in one has to change in the other too.
 */
#include "entries/listavencimentos.h"

#include "core/datas.h"
#include "core/dinheiro.h"
#include "platform/bd.h"

namespace finvora::ListaVencimentos {

using namespace Qt::StringLiterals;

namespace {

// The condition is joined into the SQL as it stands, so it must be fixed text with exactly one
// "?", which receives valor.
std::vector<Linha> ler(const std::shared_ptr<Conexao> &conexao, Lado lado, const QString &condicao,
                       const QString &valor)
{
    // A null or closed connection raises the same exception type as a failed query, so a caller
    // handles both in one catch.
    if (!conexao || !conexao->aberta())
        throw ErroBD(u"a conexão com o banco de dados não está aberta."_s);
    Recordset rs;
    // The table's name comes from the side's profile; the date text is bound.
    rs.Open(u"SELECT * FROM "_s + perfil(lado).tabelaTexto() + u" WHERE vencimento "_s + condicao, conexao,
            {valor});
    // Positions are looked up by name once, before the loop; the cells are then read by index,
    // whatever order the table keeps its columns in.
    const int codigo = rs.indiceCampo(u"código"_s);
    const int data = rs.indiceCampo(u"data"_s);
    const int descricao = rs.indiceCampo(u"descricao"_s);
    const int documento = rs.indiceCampo(u"documento"_s);
    const int parte = rs.indiceCampo(perfil(lado).colunaParteTexto());
    const int vencimento = rs.indiceCampo(u"vencimento"_s);
    const int valorCampo = rs.indiceCampo(u"valor"_s);
    const int moeda = rs.indiceCampo(u"moeda"_s);
    const int estatus = rs.indiceCampo(u"estatus"_s);
    const int origem = rs.indiceCampo(u"origem"_s);
    const int informacoes = rs.indiceCampo(u"informacoes"_s);
    std::vector<Linha> linhas;
    linhas.reserve(size_t(rs.RecordCount()));
    for (; !rs.eof(); rs.MoveNext()) {
        // A cell that cannot be read stays empty; the row is still listed.
        auto texto = [&rs](int i) {
            try {
                return rs.textoNa(i);
            } catch (const ErroBD &) {
                return QString();
            }
        };
        Linha l;
        // The stored form is kept beside the display text so that callers can still compare the
        // due date as a date.
        l.vencimento = texto(vencimento);
        const QString chave = texto(codigo);
        l.linha.chave = chave;
        // The order is that of the headers in colunas. Currency and amount share one cell, and the
        // blank between them is there even when the currency is empty.
        l.linha.textos = {chave,
                          gravadaParaMostrada(texto(data)),
                          texto(descricao),
                          texto(documento),
                          texto(parte),
                          gravadaParaMostrada(l.vencimento),
                          texto(moeda) + u' ' + formatarValor(texto(valorCampo)),
                          texto(estatus),
                          texto(origem),
                          texto(informacoes)};
        linhas.push_back(std::move(l));
    }
    return linhas;
}

} // namespace

// Only the description and party headers vary with the caller. The ID, the two dates and the
// amount carry a tag; the other columns have an empty one.
QList<ColunaLista> colunas(const QString &tituloDescricao, const QString &tituloParte)
{
    const QString numero = QString::fromLatin1(ColunaLista::TagNumero);
    const QString data = QString::fromLatin1(ColunaLista::TagData);
    const QString dinheiro = QString::fromLatin1(ColunaLista::TagDinheiro);
    return {
        {u"ID"_s, 700, Qt::AlignLeft, numero},
        {u"Data"_s, 1200, Qt::AlignLeft, data},
        {tituloDescricao, 2600, Qt::AlignLeft, {}},
        {u"Documento"_s, 1300, Qt::AlignLeft, {}},
        {tituloParte, 2200, Qt::AlignLeft, {}},
        {u"Vencimento"_s, 1200, Qt::AlignLeft, data},
        {u"Valor"_s, 1500, Qt::AlignRight, dinheiro},
        {u"Estatus"_s, 1100, Qt::AlignLeft, {}},
        {u"Conta Origem"_s, 1600, Qt::AlignLeft, {}},
        {u"Informações"_s, 2600, Qt::AlignLeft, {}},
    };
}

// The comparison is between texts, so a row matches only if its due date was stored exactly as
// dataParaGravar writes it.
std::vector<Linha> doDia(const std::shared_ptr<Conexao> &conexao, Lado lado, const QDate &dia)
{
    return ler(conexao, lado, u"= ?"_s, dataParaGravar(dia));
}

// Only the year and month of the argument count: 17/05/2024 binds "%2024/05/%". The day must be a
// valid date, because an invalid one formats as empty text and leaves "%%", which matches any
// text.
std::vector<Linha> doMes(const std::shared_ptr<Conexao> &conexao, Lado lado, const QDate &dia)
{
    // "%yyyy/mm/%": every day of the month in the stored form; the date text holds no pattern character.
    return ler(conexao, lado, u"LIKE ?"_s, u"%"_s + dia.toString(u"yyyy/MM/"_s) + u"%"_s);
}

// The rows are copied in their order, so the caller can go on using the list it passed in.
std::vector<LinhaLista> linhas(const std::vector<Linha> &lidas)
{
    std::vector<LinhaLista> r;
    r.reserve(lidas.size());
    for (const Linha &l : lidas)
        r.push_back(l.linha);
    return r;
}

} // namespace finvora::ListaVencimentos
