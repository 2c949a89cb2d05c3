#include "platform/relatoriolista.h"

#include <QFontMetricsF>
#include <cmath>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>

#include "platform/interacao.h"

namespace finvora {

namespace {
// One report at a time: a second run while a preview is open is refused.
bool g_emAndamento = false;

struct Andamento
{
    Andamento() { g_emAndamento = true; }
    ~Andamento() { g_emAndamento = false; }
};

constexpr double TwipsPorCm = 1440.0 / 2.54;
constexpr double EspessuraLinha = 15;  // one pixel at 96 dpi

QString expandirPaginas(QString texto, int pagina, int paginas)
{
    if (texto.startsWith(QLatin1Char('=')))
        texto.remove(0, 1);
    texto.replace(QStringLiteral("[Paginas]"), QString::number(paginas));
    texto.replace(QStringLiteral("[Pagina]"), QString::number(pagina));
    return texto;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Bands

CampoRelatorio *BandaRelatorio::campo(const QString &nome)
{
    for (CampoRelatorio &c : campos)
        if (c.nome == nome)
            return &c;
    return nullptr;
}

const CampoRelatorio *BandaRelatorio::campo(const QString &nome) const
{
    return const_cast<BandaRelatorio *>(this)->campo(nome);
}

double BandaRelatorio::alturaImpressa() const
{
    if (!encolher)
        return altura;
    double fundo = 0;
    for (const CampoRelatorio &c : campos)
        if (c.imprimir)
            fundo = qMax(fundo, c.top + c.height);
    return fundo;
}

// ---------------------------------------------------------------------------------------------
// Report

double RelatorioLista::cmParaTwips(double cm)
{
    return cm * TwipsPorCm;
}

double RelatorioLista::larguraPagina() const
{
    const QSizeF s = papel.size(QPageSize::Millimeter) * (Impressora::TwipsPorPolegada / 25.4);
    return orientacao == QPageLayout::Landscape ? s.height() : s.width();
}

double RelatorioLista::alturaPagina() const
{
    const QSizeF s = papel.size(QPageSize::Millimeter) * (Impressora::TwipsPorPolegada / 25.4);
    return orientacao == QPageLayout::Landscape ? s.width() : s.height();
}

std::optional<long> RelatorioLista::verificar(const DestinoImpressao &destino) const
{
    if (g_emAndamento)
        return ErroEmAndamento;
    if (!destino.haImpressora())
        return ErroSemImpressora;
    if (Det.campos.isEmpty())
        return ErroSemDetalhe;
    if (registros <= 0)
        return ErroSemRegistros;
    if (etiquetas.ativo)
        return etiquetas.colunas < 1 || Det.largura <= 0 || linhasPorFolha() < 1
                   ? std::optional<long>(ErroPaginaPequena)
                   : std::nullopt;
    const double util = alturaPagina() - cmParaTwips(margemsuperior) - cmParaTwips(margeminferior);
    const double largura = larguraPagina() - cmParaTwips(margemesquerda) - cmParaTwips(margemdireita);
    if (largura <= 0 || util < Cab.alturaImpressa() + Rodape.alturaImpressa() + Det.alturaImpressa())
        return ErroPaginaPequena;
    return std::nullopt;
}

void RelatorioLista::levantar(long numero) const
{
    if (aoErro)
        aoErro(numero, QString());
}

int RelatorioLista::linhasPorFolha() const
{
    // Half a millimetre of slack: the sheets' measurements are rounded to tenths of a millimetre.
    constexpr double Folga = 0.5 * Impressora::TwipsPorPolegada / 25.4;
    const double util = alturaPagina() - cmParaTwips(margemsuperior) - cmParaTwips(margeminferior);
    const double altura = Det.alturaImpressa();
    if (altura <= 0 || util <= 0)
        return 0;
    return int(std::floor((util + Folga) / altura));
}

QList<PaginaRelatorio> RelatorioLista::paginarEtiquetas()
{
    const double topo = cmParaTwips(margemsuperior);
    const double esquerda = cmParaTwips(margemesquerda);
    const double largura = Det.largura;
    const double altura = Det.alturaImpressa();
    const int colunas = qMax(1, etiquetas.colunas);
    const int porFolha = colunas * qMax(1, linhasPorFolha());

    if (aoFormatar)
        aoFormatar(false);
    QList<PaginaRelatorio> paginas;
    for (int r = 0; r < registros; ++r) {
        const int naFolha = r % porFolha;
        if (naFolha == 0)
            paginas.append(PaginaRelatorio{});
        const double x = esquerda + (naFolha % colunas) * largura;
        const double y = topo + (naFolha / colunas) * altura;
        for (const CampoRelatorio &c : Det.campos) {
            if (!c.imprimir || c.left >= largura)
                continue;
            CampoRelatorio peca = c;
            if (!c.campo.isEmpty() && aoValorCampo)
                peca.caption = aoValorCampo(c.campo);
            peca.width = qMin(c.width, largura - c.left);  // cut at the label's edge
            peca.left += x;
            peca.top += y;
            paginas.last().pecas.append(peca);
        }
        if (aoProximoRegistro)
            aoProximoRegistro();
    }
    return paginas;
}

QList<PaginaRelatorio> RelatorioLista::paginar()
{
    if (etiquetas.ativo)
        return paginarEtiquetas();

    const double topo = cmParaTwips(margemsuperior);
    const double esquerda = cmParaTwips(margemesquerda);
    const double base = alturaPagina() - cmParaTwips(margeminferior);

    if (aoFormatar)
        aoFormatar(false);

    QList<PaginaRelatorio> paginas;
    PaginaRelatorio pagina;
    double y = topo;
    int nestaPagina = 0;

    const auto colocar = [&](const BandaRelatorio &banda, double topoBanda) {
        for (const CampoRelatorio &c : banda.campos) {
            if (!c.imprimir)
                continue;
            CampoRelatorio peca = c;
            if (!c.campo.isEmpty() && aoValorCampo)
                peca.caption = aoValorCampo(c.campo);
            peca.left += esquerda;
            peca.top += topoBanda;
            pagina.pecas.append(peca);
        }
    };
    const auto abrir = [&](bool primeira) {
        if (!primeira && aoFormatar)
            aoFormatar(true);
        pagina = {};
        colocar(Cab, topo);
        y = topo + Cab.alturaImpressa();
        nestaPagina = 0;
    };
    const auto fechar = [&] {
        colocar(Rodape, base - Rodape.alturaImpressa());
        paginas.append(pagina);
    };
    const auto limite = [&] { return base - Rodape.alturaImpressa(); };

    abrir(true);
    for (int r = 0; r < registros; ++r) {
        const double h = Det.alturaImpressa();
        if (y + h > limite() && nestaPagina > 0) {
            fechar();
            abrir(false);
        }
        colocar(Det, y);
        y += h;
        ++nestaPagina;
        if (aoProximoRegistro)
            aoProximoRegistro();
    }
    const double hSumario = Sumario.alturaImpressa();
    if (hSumario > 0 && y + hSumario > limite() && nestaPagina > 0) {
        fechar();
        abrir(false);
    }
    colocar(Sumario, y);
    fechar();

    // Second pass over the laid-out pages: now the page count is known.
    const int total = int(paginas.size());
    for (int i = 0; i < total; ++i)
        for (CampoRelatorio &peca : paginas[i].pecas)
            if (peca.campo.startsWith(QLatin1Char('=')))
                peca.caption = expandirPaginas(peca.caption, i + 1, total);
    return paginas;
}

void RelatorioLista::configurarImpressora(QPrinter &impressora) const
{
    impressora.setPageSize(papel);
    impressora.setPageOrientation(orientacao);
    impressora.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    impressora.setFullPage(true);
    if (!titulo.isEmpty())
        impressora.setDocName(titulo);
}

void RelatorioLista::desenharPeca(QPainter &pintor, const CampoRelatorio &peca)
{
    const QRectF area(peca.left, peca.top, peca.width, peca.height);
    if (peca.fundo.isValid())
        pintor.fillRect(area, peca.fundo);
    pintor.setPen(QPen(Qt::black, EspessuraLinha));
    switch (peca.tipo) {
    case CampoRelatorio::Tipo::Linha:
        pintor.drawLine(area.topLeft(), area.topRight());
        return;
    case CampoRelatorio::Tipo::Imagem:
        if (!peca.imagem.isNull())
            pintor.drawImage(area, peca.imagem);
        break;
    case CampoRelatorio::Tipo::Texto: {
        QFont fonte = Impressora::fonteEmTwips(peca.fonteNome, peca.fonteTamanho, peca.negrito, peca.italico);
        fonte.setUnderline(peca.sublinhado);
        fonte.setStrikeOut(peca.riscado);
        pintor.setFont(fonte);
        Qt::Alignment alinhamento = peca.alinhamento;
        if (!(alinhamento & Qt::AlignVertical_Mask))
            alinhamento |= Qt::AlignVCenter;
        pintor.save();
        pintor.setClipRect(area);
        pintor.drawText(area.adjusted(30, 0, -30, 0), int(alinhamento) | Qt::TextSingleLine, peca.caption);
        pintor.restore();
        break;
    }
    }
    if (peca.moldura) {
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(area);
    }
    if (peca.linhaInferior) {
        pintor.setPen(QPen(QColor(0x80, 0x80, 0x80), EspessuraLinha));
        pintor.drawLine(area.bottomLeft(), area.bottomRight());
    }
}

void RelatorioLista::desenhar(QPrinter &impressora, const QList<PaginaRelatorio> &paginas) const
{
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw ErroImpressao(QStringLiteral("Não foi possível iniciar a impressão"));
    const double escala = impressora.resolution() / Impressora::TwipsPorPolegada;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        if (i > 0 && !impressora.newPage()) {
            pintor.end();
            throw ErroImpressao(QStringLiteral("Não foi possível iniciar uma nova página"));
        }
        pintor.resetTransform();
        pintor.scale(escala, escala);
        for (const CampoRelatorio &peca : paginas[i].pecas)
            desenharPeca(pintor, peca);
    }
    if (!pintor.end())
        throw ErroImpressao(QStringLiteral("Não foi possível concluir a impressão"));
}

DocumentoImpresso RelatorioLista::gravar(const QList<PaginaRelatorio> &paginas)
{
    DocumentoImpresso doc;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        const int pagina = int(i) + 1;
        if (i > 0)
            doc.append({OperacaoImpressa::Tipo::NovaPagina, {}, 0, 0, {}, 0, false, pagina - 1});
        for (const CampoRelatorio &peca : paginas[i].pecas)
            if (peca.tipo == CampoRelatorio::Tipo::Texto && !peca.caption.isEmpty())
                doc.append({OperacaoImpressa::Tipo::Texto, peca.caption, peca.left, peca.top, peca.fonteNome,
                            peca.fonteTamanho, peca.negrito, pagina});
    }
    doc.append({OperacaoImpressa::Tipo::FimDocumento, {}, 0, 0, {}, 0, false, int(paginas.size())});
    return doc;
}

bool RelatorioLista::executar(const DestinoImpressao &destino, Interacao &interacao)
{
    if (const auto erro = verificar(destino)) {
        levantar(*erro);
        return false;
    }
    Andamento andamento;
    if (destino.tipo() == DestinoImpressao::Tipo::Gravador) {
        destino.registrar(gravar(paginar()));
        return true;
    }
    std::unique_ptr<QPrinter> impressora = destino.criarQPrinter();
    if (!impressora || !impressora->isValid())
        throw ErroImpressao(QStringLiteral("Não há impressora disponível"));
    configurarImpressora(*impressora);
    // A printout to a file goes there only when the file may be replaced.
    auto podeGravar = [this](const QPrinter &p) {
        return p.outputFormat() != QPrinter::PdfFormat || p.outputFileName().isEmpty() || !aoGravarArquivo
            || aoGravarArquivo(p.outputFileName());
    };
    if (!visualizar) {
        if (!podeGravar(*impressora))
            return false;
        desenhar(*impressora, paginar());
        return true;
    }
    // Failures while the preview draws are carried out of it, never thrown through Qt's code.
    std::optional<ErroImpressao> falha;
    interacao.visualizarImpressao(*impressora, [&](QPrinter *p) {
        if (!podeGravar(*p))
            return;
        try {
            desenhar(*p, paginar());
        } catch (const ErroImpressao &e) {
            falha = e;
        }
    });
    if (falha)
        throw *falha;
    return true;
}

} // namespace finvora
