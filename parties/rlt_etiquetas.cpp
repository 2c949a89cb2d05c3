/*
 * Reads the rows of a query into memory and prints them as a sheet of labels through a list report
 * that asks for its data by callbacks. The setters must run before Config, which loads the
 * parties, works out how many positions stay blank, runs the report and unloads the window. The
 * callbacks share m_pular, the blanks still to pass, and m_atual, the party to print: the report
 * moves them and valorCampo reads them.
 */
#include "parties/rlt_etiquetas.h"

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/destinoprotegido.h"
#include "foundation/formulariorelatorio.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

namespace {

CampoRelatorio campo(const char *nome, const char *dado, double left, double top, double width, double height,
                     double tamanho, bool negrito)
{
    CampoRelatorio c;
    c.nome = QString::fromLatin1(nome);
    c.campo = QString::fromLatin1(dado);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.fonteNome = u"Arial"_s;
    c.fonteTamanho = tamanho;
    c.negrito = negrito;
    return c;
}

} // namespace

rlt_Etiquetas::rlt_Etiquetas(Contexto &ctx, QWidget *parent) : QWidget(parent), m_ctx(ctx)
{
    setObjectName(u"rlt_Etiquetas"_s);
    setAttribute(Qt::WA_DontShowOnScreen);
    Relatorio.titulo = u"Etiquetas"_s;
    Relatorio.papel = QPageSize(QPageSize::Letter);
    Relatorio.margemdireita = 0;
    Relatorio.etiquetas.ativo = true;
    // The five lines of a label, from its top left corner (twips).
    Relatorio.Det.campos = {
        campo("rpfDet(0)", "Nome", 240, 240, 4020, 225, 9, true),
        campo("rpfDet(1)", "endereco", 240, 480, 4080, 225, 9, false),
        campo("rpfDet(2)", "bairro", 240, 720, 4080, 225, 9, false),
        campo("rpfDet(4)", "cidade", 240, 960, 4080, 225, 9, false),
        campo("rpfDet(3)", "tel", 240, 1200, 4005, 240, 9.75, true),
    };
    Relatorio.aoFormatar = [this](bool continuacao) {
        if (!continuacao) {  // every run starts from the first party and the same blanks
            m_atual = 0;
            m_pular = m_brancos;
        }
    };
    // The blanks are used up before the parties advance. With m_brancos = 4, four calls bring
    // m_pular from 4 to 0 while m_atual stays 0, so the fifth position prints the first party.
    Relatorio.aoProximoRegistro = [this] {
        if (m_pular < 1)
            ++m_atual;
        else
            --m_pular;
    };
    Relatorio.aoValorCampo = [this](const QString &c) { return valorCampo(c); };
    Relatorio.aoErro = [this](long numero, const QString &descricao) { mostrarErro(numero, descricao); };
}

rlt_Etiquetas::~rlt_Etiquetas() = default;

void rlt_Etiquetas::Colunas(qint16 valor) { Relatorio.etiquetas.colunas = valor; }
void rlt_Etiquetas::LinhaInicio(qint16 valor) { m_linhaInicio = valor; }
void rlt_Etiquetas::ColunaInicio(qint16 valor) { m_colunaInicio = valor; }
// Twips: 25.4 mm becomes 1440.
void rlt_Etiquetas::Largura(double mm) { Relatorio.Det.largura = float(mm) * TwipsPorMm; }
void rlt_Etiquetas::Altura(double mm) { Relatorio.Det.altura = float(mm) * TwipsPorMm; }
// The margins go to the report in centimetres: 15 mm becomes 1.5.
void rlt_Etiquetas::MargemEsquerda(double mm) { Relatorio.margemesquerda = mm / 10; }
void rlt_Etiquetas::MargemSuperior(double mm) { Relatorio.margemsuperior = mm / 10; }
void rlt_Etiquetas::MargemInferior(double mm) { Relatorio.margeminferior = mm / 10; }

QString rlt_Etiquetas::cepImpresso(const QString &cep)
{
    // "12345678" prints as "12345-678"; a seven-digit text, or one that already has its hyphen,
    // comes back unchanged.
    if (cep.size() != 8)
        return cep;
    for (QChar c : cep)
        if (c < u'0' || c > u'9')
            return cep;
    return cep.left(5) + u'-' + cep.mid(5);
}

QString rlt_Etiquetas::valorCampo(const QString &c) const
{
    // A blank position, or one past the last party, prints empty text.
    if (m_pular >= 1 || m_atual >= m_etiquetas.size())
        return {};
    const Etiqueta &e = m_etiquetas[m_atual];
    if (c == u"cidade"_s)
        return e.cidade;
    // The layout asks for "Nome", so the names below are compared in lower case.
    const QString nome = c.toLower();
    if (nome == u"nome"_s)
        return e.nome;
    if (nome == u"endereco"_s)
        return e.endereco;
    if (nome == u"bairro"_s)
        return e.bairro;
    // The query's tel column feeds the postal code line.
    if (nome == u"tel"_s)
        return e.cep;
    return {};
}

void rlt_Etiquetas::Config(const QString &sql)
{
    const int colunas = Relatorio.etiquetas.colunas;
    m_etiquetas.clear();
    bool executar = true;
    try {
        const auto conexao = conexaoDoTrabalho(m_ctx);
        Recordset rs;
        rs.Open(sql, conexao);
        const int nome = rs.indiceCampo(u"nome"_s), endereco = rs.indiceCampo(u"endereco"_s),
                  bairro = rs.indiceCampo(u"bairro"_s), cidade = rs.indiceCampo(u"cidade"_s),
                  estado = rs.indiceCampo(u"estado"_s), tel = rs.indiceCampo(u"tel"_s);
        // A column the query lacks has a negative index and gives empty text, so the label still
        // prints.
        const auto texto = [&rs](int i) { return i >= 0 ? rs.textoNa(i) : QString(); };
        m_etiquetas.reserve(size_t(rs.RecordCount()));
        for (; !rs.eof(); rs.MoveNext())
            m_etiquetas.push_back({texto(nome), texto(endereco), texto(bairro),
                                   texto(cidade) + u" / "_s + texto(estado), cepImpresso(texto(tel))});
    } catch (const ErroBD &e) {
        // A failed query is shown and skips the report, but the window is still unloaded at the
        // end.
        m_ctx.interacao.erro(e.descricao());
        executar = false;
    }
    if (executar) {
        // A start column beyond the sheet becomes its last one. With 3 columns, start row 2 and
        // start column 2, the blanks are (2 - 1) * 3 + (2 - 1) = 4.
        if (m_colunaInicio > colunas)
            m_colunaInicio = colunas;
        m_brancos = (m_linhaInicio - 1) * colunas + (m_colunaInicio - 1);
        m_pular = m_brancos;
        m_atual = 0;
        // Without parties there are no records at all, so a sheet of mere blanks is not printed.
        // With 4 blanks and 10 parties the report runs over 14.
        Relatorio.registros = m_etiquetas.empty() ? 0 : m_brancos + int(m_etiquetas.size());
        Relatorio.aoGravarArquivo = [this](const QString &arquivo) { return destinoPermitido(m_ctx, arquivo); };
        try {
            Relatorio.executar(m_ctx.impressao, m_ctx.interacao);
        } catch (const ErroImpressao &) {
            m_ctx.interacao.erroImpressao();
        }
    }
    // Kept last: nothing of this object is used once it has been unloaded.
    m_ctx.janelas.descarregar(this);
}

void rlt_Etiquetas::mostrarErro(long numero, const QString &descricao)
{
    const QString titulo = u"Impressão"_s;
    // Negative numbers have a text of their own in the report form; others are shown as
    // unforeseen, with the number and the description when there is one.
    if (numero < 0) {
        m_ctx.interacao.mensagem(FormularioRelatorio::textoErro(numero), titulo, Botoes::Ok, Icone::Informacao);
        return;
    }
    QString texto = u"Erro não previsto:"_s + QString::number(numero);
    if (!descricao.isEmpty())
        texto += u'\n' + descricao;
    m_ctx.interacao.mensagem(texto, titulo, Botoes::Ok, Icone::Critico);
}

} // namespace finvora
