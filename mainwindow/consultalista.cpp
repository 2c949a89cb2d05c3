#include "mainwindow/consultalista.h"

#include <QStringList>
#include <limits>
#include <string_view>

#include "core/datas.h"
#include "mainwindow/perfilprincipal.h"

namespace finvora {

namespace {
using namespace Qt::StringLiterals;

bool iguais(const QString &a, QStringView b)
{
    return QStringView(a).compare(b, Qt::CaseInsensitive) == 0;
}

QString primeiroDia(const QDate &d) { return dataParaGravar(QDate(d.year(), d.month(), 1)); }
QString ultimoDia(const QDate &d) { return dataParaGravar(QDate(d.year(), d.month(), d.daysInMonth())); }

/// The first text after every text that starts with `prefixo`: its last character moved up by one.
QString depoisDoPrefixo(const QString &prefixo)
{
    QString fim = prefixo;
    fim[fim.size() - 1] = QChar(fim.back().unicode() + 1);
    return fim;
}

// Fields read from their stored UTF-8 bytes. Each helper gives what the text rules give for the
// decoded text; the common stored forms are handled on the bytes, anything else by those rules.

bool soAscii(QByteArrayView b)
{
    for (char ch : b)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    return true;
}

/// The field as the recordset gives it as text: NULL is a null text.
QString textoDe(QByteArrayView b)
{
    return b.isNull() ? QString() : QString::fromUtf8(b);
}

void acrescentar(QString &s, QByteArrayView b)
{
    if (soAscii(b))
        s.append(QLatin1StringView(b.data(), b.size()));
    else
        s.append(textoDe(b));
}

/// The field with one space after it.
QString comEspaco(QByteArrayView b)
{
    QString s;
    s.reserve(b.size() + 1);
    acrescentar(s, b);
    s.append(QLatin1Char(' '));
    return s;
}

/// gravadaParaMostrada of the field: "yyyy/mm/dd" shown as "dd/mm/yyyy" when it is a date.
QString dataMostrada(QByteArrayView b)
{
    const auto digito = [&b](int i) { return b[i] >= '0' && b[i] <= '9'; };
    if (b.size() == 10 && b[4] == '/' && b[7] == '/' && digito(0) && digito(1) && digito(2) && digito(3)
        && digito(5) && digito(6) && digito(8) && digito(9)) {
        const auto n = [&b](int i) { return b[i] - '0'; };
        const int ano = n(0) * 1000 + n(1) * 100 + n(2) * 10 + n(3);
        const int mes = n(5) * 10 + n(6);
        const int dia = n(8) * 10 + n(9);
        if (ano >= 1000 && QDate::isValid(ano, mes, dia)) {
            QString s(10, Qt::Uninitialized);
            QChar *o = s.data();
            const int ordem[10] = {8, 9, 7, 5, 6, 4, 0, 1, 2, 3};
            for (int i = 0; i < 10; ++i)
                o[i] = QLatin1Char(b[ordem[i]]);
            return s;
        }
    }
    return gravadaParaMostrada(textoDe(b));
}

/// Dinheiro::deTexto of the field; digits with "." and at most one "," are read on the bytes.
std::optional<Dinheiro> lerValor(QByteArrayView b)
{
    bool simples = !b.isEmpty();
    qsizetype virgula = -1;
    for (qsizetype i = 0; simples && i < b.size(); ++i) {
        const char ch = b[i];
        if (ch == ',') {
            if (virgula >= 0)
                return std::nullopt;  // two commas: not an amount
            virgula = i;
        } else if (!(ch == '.' || (ch >= '0' && ch <= '9'))) {
            simples = false;
        }
    }
    if (!simples)
        return Dinheiro::deTexto(textoDe(b));
    constexpr qint64 limite = std::numeric_limits<qint64>::max() / 100;
    const qsizetype fimInteira = virgula >= 0 ? virgula : b.size();
    qint64 inteiro = 0;
    bool temInteira = false;
    for (qsizetype i = 0; i < fimInteira; ++i) {
        if (b[i] == '.')
            continue;  // groups thousands
        temInteira = true;
        inteiro = inteiro * 10 + (b[i] - '0');
        if (inteiro > limite / Dinheiro::Escala)
            return std::nullopt;
    }
    qint64 fracao = 0;
    int casas = 0;
    bool arredondarParaCima = false;
    for (qsizetype i = virgula + 1; virgula >= 0 && i < b.size(); ++i) {
        if (b[i] == '.')
            return std::nullopt;  // a point after the comma
        if (casas < 4) {
            fracao = fracao * 10 + (b[i] - '0');
            ++casas;
        } else if (casas == 4) {
            arredondarParaCima = b[i] - '0' >= 5;
            ++casas;
        }
    }
    if (!temInteira && (virgula < 0 || virgula + 1 == b.size()))
        return std::nullopt;  // no digit at all
    for (int i = std::min(casas, 4); i < 4; ++i)
        fracao *= 10;
    return Dinheiro::deBruto(inteiro * Dinheiro::Escala + fracao + (arredondarParaCima ? 1 : 0));
}

/// Appends Dinheiro::formatar() of an amount ("1.234,56", "-5,00").
void acrescentarFormatado(QString &s, Dinheiro d)
{
    const qint64 centavos = d.arredondado().bruto() / (Dinheiro::Escala / 100);
    quint64 absoluto = centavos < 0 ? 0 - quint64(centavos) : quint64(centavos);
    char16_t b[40];
    int p = int(std::size(b));
    b[--p] = char16_t(u'0' + absoluto % 10);
    b[--p] = char16_t(u'0' + absoluto / 10 % 10);
    b[--p] = u',';
    absoluto /= 100;
    int grupo = 0;
    do {
        if (grupo == 3) {
            b[--p] = u'.';
            grupo = 0;
        }
        b[--p] = char16_t(u'0' + absoluto % 10);
        absoluto /= 10;
        ++grupo;
    } while (absoluto > 0);
    if (centavos < 0)
        b[--p] = u'-';
    s.append(QStringView(b + p, qsizetype(std::size(b)) - p));
}

/// celulaValor of the field, with the amount already read.
QString celulaValorDe(QByteArrayView moeda, const std::optional<Dinheiro> &valor, QByteArrayView texto)
{
    QString s;
    s.reserve(moeda.size() + 1 + (valor ? 24 : texto.size()));
    acrescentar(s, moeda);
    s.append(QLatin1Char(' '));
    if (valor)
        acrescentarFormatado(s, *valor);
    else
        acrescentar(s, texto);  // not an amount: kept as it is
    return s;
}
} // namespace

Periodo periodoDeTexto(const QString &texto)
{
    const QStringList itens = filtros::itensPeriodo();
    for (int i = 0; i < itens.size(); ++i)
        if (iguais(texto, itens[i]))
            return Periodo(i);
    return Periodo::TodosOsDados;
}

FiltroEstatus estatusDeTexto(const QString &texto)
{
    if (iguais(texto, u"Pendentes e Concluídos"))
        return FiltroEstatus::Todos;
    if (iguais(texto, u"Pendentes"))
        return FiltroEstatus::Pendentes;
    return FiltroEstatus::Concluidos;
}

QString colunaDaBase(const QString &base)
{
    return iguais(base, u"Data Cadastro") ? u"data"_s : u"vencimento"_s;
}

CondicaoPeriodo condicaoPeriodo(Periodo periodo, const QDate &hoje)
{
    using T = CondicaoPeriodo::Tipo;
    switch (periodo) {
    case Periodo::TodosOsDados: return {};
    case Periodo::ApenasDoDia: return {T::Igual, dataParaGravar(hoje), {}};
    case Periodo::Ultimos7Dias: return {T::Intervalo, dataParaGravar(hoje.addDays(-7)), dataParaGravar(hoje)};
    case Periodo::Ultimos15Dias: return {T::Intervalo, dataParaGravar(hoje.addDays(-15)), dataParaGravar(hoje)};
    case Periodo::DesteMes: return {T::Prefixo, hoje.toString(u"yyyy/MM/"), {}};
    case Periodo::DesteAno: return {T::Prefixo, hoje.toString(u"yyyy/"), {}};
    case Periodo::MesAnterior: {
        const QDate m = hoje.addMonths(-1);
        return {T::Intervalo, primeiroDia(m), ultimoDia(m)};
    }
    case Periodo::ProximoMes: {
        const QDate m = hoje.addMonths(1);
        return {T::Intervalo, primeiroDia(m), ultimoDia(m)};
    }
    }
    return {};
}

ConsultaLista montarConsulta(Lado lado, const FiltrosLista &f, const QDate &hoje)
{
    const PerfilLado &p = perfil(lado);
    const PerfilPrincipal &pp = perfilPrincipal(lado);
    const QString coluna = colunaDaBase(f.base);
    const Periodo periodo = periodoDeTexto(f.periodo);

    QStringList condicoes;
    QVariantList valores;

    const CondicaoPeriodo cp = condicaoPeriodo(periodo, hoje);
    switch (cp.tipo) {
    case CondicaoPeriodo::Tipo::Nenhuma: break;
    case CondicaoPeriodo::Tipo::Igual:
        condicoes << coluna + u" = ?"_s;
        valores << cp.de;
        break;
    case CondicaoPeriodo::Tipo::Intervalo:
        condicoes << coluna + u" >= ? AND "_s + coluna + u" <= ?"_s;
        valores << cp.de << cp.ate;
        break;
    case CondicaoPeriodo::Tipo::Prefixo:
        // Every text that starts with the prefix, as a range the date index can serve.
        condicoes << coluna + u" >= ? AND "_s + coluna + u" < ?"_s;
        valores << cp.de << depoisDoPrefixo(cp.de);
        break;
    }

    switch (estatusDeTexto(f.estatus)) {
    case FiltroEstatus::Todos:
        // "All data" has always left out rows that carry no status at all.
        if (periodo == Periodo::TodosOsDados)
            condicoes << u"estatus IS NOT NULL"_s;
        break;
    case FiltroEstatus::Pendentes:
        condicoes << u"estatus = ?"_s;
        valores << u"Pendente"_s;
        break;
    case FiltroEstatus::Concluidos:
        condicoes << u"estatus = ?"_s;
        valores << u"Concluído"_s;
        break;
    }

    // The columns compare with the collation SEMCAIXA: equality that ignores letter case.
    const auto porIgualdade = [&](PapelFiltro papel, const QString &coluna, const QString &texto) {
        if (!iguais(texto, pp.caixa(papel).itemTodos())) {
            condicoes << coluna + u" = ?"_s;
            valores << texto;
        }
    };
    porIgualdade(PapelFiltro::Centro, u"descricao"_s, f.centro);
    porIgualdade(PapelFiltro::Parte, p.colunaParteTexto(), f.parte);
    porIgualdade(PapelFiltro::Banco, u"origem"_s, f.banco);

    QString sql = u"SELECT \"código\" AS codigo, data, descricao, documento, "_s + p.colunaParteTexto()
                  + u" AS parte, vencimento, valor, pago, moeda, estatus, origem, informacoes FROM "_s
                  + p.tabelaTexto();
    if (!condicoes.isEmpty())
        sql += u" WHERE "_s + condicoes.join(u" AND "_s);
    // Stored dates are "yyyy/mm/dd" digits, whose byte order is their date order: sorting them
    // bytewise spares the text collation a call for every comparison of a large sort.
    const QString semOrdem = sql;
    sql += u" ORDER BY "_s + coluna + u" COLLATE BINARY ASC, \"código\" ASC"_s;
    return {sql, valores, semOrdem, coluna == u"data"_s ? 1 : 5};
}

void TotaisLista::somar(const QString &valor, const QString &pagoTexto, const QString &estatus)
{
    somar(Dinheiro::deTexto(valor), Dinheiro::deTexto(pagoTexto), estatus == u"Pendente");
}

void TotaisLista::somar(std::optional<Dinheiro> v, std::optional<Dinheiro> pg, bool estaPendente)
{
    ++linhas;
    if (v)
        total += v->arredondado();
    if (estaPendente) {
        if (v && pg)
            pendente += (*v - *pg).arredondado();
    } else if (pg) {
        pago += pg->arredondado();
    }
}

QString textoTotais(Lado lado, const TotaisLista *t)
{
    const bool pagar = lado == Lado::Pagar;
    const QString cadastros = pagar ? u" cadastros  -  Total de despesas: "_s : u" cadastrados  -  Total de lucros: "_s;
    const QString pago = pagar ? u"  -  Total pago: "_s : u"  -  Total recebido: "_s;
    const QString pendente = u"  -  Total pendente: "_s;
    if (!t)
        return u"0"_s + cadastros + u"0"_s + pago + u"0"_s + pendente + u"0"_s;
    const QString rs = u"R$ "_s;
    return QString::number(t->linhas) + cadastros + rs + t->total.formatar() + pago + rs + t->pago.formatar()
           + pendente + rs + t->pendente.formatar();
}

QString celulaValor(const QString &moeda, const QString &valor)
{
    return moeda + QLatin1Char(' ') + formatarValor(valor);
}

LinhaLista linhaDaLista(const CamposLinha &c)
{
    const QLatin1Char espaco(' ');
    QString restante = c.moeda + espaco;
    if (const auto v = Dinheiro::deTexto(c.valor), pg = Dinheiro::deTexto(c.pago); v && pg)
        restante += (*v - *pg).arredondado().formatar();
    LinhaLista l;
    l.textos = QStringList{c.codigo,
                           gravadaParaMostrada(c.data),
                           c.descricao,
                           c.documento + espaco,
                           c.parte,
                           gravadaParaMostrada(c.vencimento),
                           celulaValor(c.moeda, c.valor),
                           celulaValor(c.moeda, c.pago),
                           restante,
                           c.estatus,
                           c.origem,
                           c.informacoes + espaco};
    l.chave = c.codigo;
    return l;
}

template <class Fazer>
QString TextosRepetidos::repetido(Mapa &mapa, QByteArrayView b, Fazer fazer)
{
    // A list of unique texts (free descriptions) would only fill the table: it stops growing.
    constexpr size_t Limite = 4096;
    const std::string_view chave(b.data(), size_t(b.size()));
    if (const auto i = mapa.find(chave); i != mapa.end())
        return i->second;
    QString t = fazer(b);
    if (mapa.size() < Limite)
        mapa.emplace(std::string(chave), t);
    return t;
}

QString TextosRepetidos::texto(QByteArrayView b)
{
    if (b.isNull())
        return QString();
    return repetido(m_textos, b, [](QByteArrayView v) { return QString::fromUtf8(v); });
}

QString TextosRepetidos::data(QByteArrayView b)
{
    if (b.isNull())
        return dataMostrada(b);
    return repetido(m_datas, b, dataMostrada);
}

QString TextosRepetidos::comEspaco(QByteArrayView b)
{
    if (b.isNull())
        return finvora::comEspaco(b);
    return repetido(m_comEspaco, b, [](QByteArrayView v) { return finvora::comEspaco(v); });
}

LinhaLista linhaDaLista(const CamposLinhaUtf8 &c, TotaisLista &totais, TextosRepetidos *repetidos)
{
    const auto repetido = [repetidos](QByteArrayView b) { return repetidos ? repetidos->texto(b) : textoDe(b); };
    const auto data = [repetidos](QByteArrayView b) { return repetidos ? repetidos->data(b) : dataMostrada(b); };
    const auto espaco = [repetidos](QByteArrayView b) { return repetidos ? repetidos->comEspaco(b) : comEspaco(b); };
    const std::optional<Dinheiro> v = lerValor(c.valor), pg = lerValor(c.pago);
    totais.somar(v, pg, std::string_view(c.estatus.data(), size_t(c.estatus.size())) == "Pendente");
    QString restante;
    restante.reserve(c.moeda.size() + 1 + 24);
    acrescentar(restante, c.moeda);
    restante.append(QLatin1Char(' '));
    if (v && pg)
        acrescentarFormatado(restante, (*v - *pg).arredondado());
    LinhaLista l;
    l.textos.reserve(12);
    l.textos.append(c.codigo);
    l.textos.append(data(c.data));
    l.textos.append(repetido(c.descricao));
    l.textos.append(espaco(c.documento));
    l.textos.append(repetido(c.parte));
    l.textos.append(data(c.vencimento));
    l.textos.append(celulaValorDe(c.moeda, v, c.valor));
    l.textos.append(celulaValorDe(c.moeda, pg, c.pago));
    l.textos.append(std::move(restante));
    l.textos.append(repetido(c.estatus));
    l.textos.append(repetido(c.origem));
    l.textos.append(espaco(c.informacoes));
    l.chave = c.codigo;
    return l;
}

} // namespace finvora
