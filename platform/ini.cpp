/*
 * Reads and writes single values in INI files stored as Windows-1252 text. Both ler and gravar
 * load the whole file on each call and recognise sections and keys through the same helpers,
 * ignoring case, so nothing is cached between calls. A write changes or adds one key and rebuilds
 * the file from its lines, keeping the others.
 */
#include "platform/ini.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "core/cp1252.h"
#include "platform/gravacaosegura.h"

namespace finvora::Ini {

namespace {

// A file that cannot be opened gives no lines, like an empty one, so gravar goes on to build it
// from nothing. "a\r\nb\r\n" splits into "a", "b" and an empty end, which is dropped; kept, it
// would add a blank line at each write.
QStringList linhasDe(const QString &arquivo, QByteArray *bytes = nullptr)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray lidos = f.readAll();
    if (bytes)
        *bytes = lidos;
    QString texto = deCp1252(lidos);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

bool ehSecao(const QString &linha, QString *nome)
{
    const QString t = linha.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    *nome = t.mid(1, t.size() - 2).trimmed();
    return true;
}

// Splits at the first equals sign, so a value may contain others. One pair of matching quotes is
// removed: "a b" in quotes gives a b, while a lone quote stays.
bool ehChave(const QString &linha, const QString &chave, QString *valor)
{
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    if (igual < 0)
        return false;
    if (linha.left(igual).trimmed().compare(chave.trimmed(), Qt::CaseInsensitive) != 0)
        return false;
    if (valor) {
        QString v = linha.mid(igual + 1).trimmed();
        if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                              || (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
            v = v.mid(1, v.size() - 2);
        *valor = v;
    }
    return true;
}

} // namespace

QString ler(const QString &arquivo, const QString &secao, const QString &chave, const QString &padrao)
{
    bool dentro = false;
    for (const QString &linha : linhasDe(arquivo)) {
        QString nome;
        if (ehSecao(linha, &nome)) {
            dentro = nome.compare(secao.trimmed(), Qt::CaseInsensitive) == 0;
            continue;
        }
        QString valor;
        // The first match wins, also in a section that appears again further down. A key with
        // nothing after its equals sign gives an empty text, not padrao.
        if (dentro && ehChave(linha, chave, &valor))
            return valor;
    }
    return padrao;
}

bool gravar(const QString &arquivo, const QString &secao, const QString &chave, const QString &valor)
{
    QByteArray antes;
    QStringList linhas = linhasDe(arquivo, &antes);
    const QString novaLinha = chave + QLatin1Char('=') + valor;
    qsizetype inicioSecao = -1, fimSecao = -1;  // fimSecao: one past the section's last key line
    bool gravado = false;
    for (qsizetype i = 0; i < linhas.size() && !gravado; ++i) {
        QString nome;
        if (ehSecao(linhas[i], &nome)) {
            if (inicioSecao >= 0)
                break;
            if (nome.compare(secao.trimmed(), Qt::CaseInsensitive) == 0)
                inicioSecao = fimSecao = i + 1;
            continue;
        }
        if (inicioSecao < 0)
            continue;
        if (ehChave(linhas[i], chave, nullptr)) {
            linhas[i] = novaLinha;
            gravado = true;
        } else if (!linhas[i].trimmed().isEmpty()) {
            // Blank lines do not move the mark, so a new key goes right after the last key and
            // before the gap to the next section.
            fimSecao = i + 1;
        }
    }
    if (!gravado) {
        if (inicioSecao >= 0) {
            linhas.insert(fimSecao, novaLinha);
        } else {
            linhas << QLatin1Char('[') + secao + QLatin1Char(']') << novaLinha;
        }
    }
    // Lines are ended with CR LF, so a file with bare LF ends is rewritten even when the value is
    // the same.
    QByteArray bytes;
    for (const QString &l : linhas)
        bytes += paraCp1252(l) + "\r\n";
    // A value written again as it stands leaves the file alone: the windows save their column
    // layouts key by key every time they are shown, and each write waits for the disk.
    if (bytes == antes && QFileInfo(arquivo).isWritable())
        return true;
    // A failed write (a full disk) leaves the earlier file as it was.
    return GravacaoSegura::gravarArquivo(arquivo, bytes);
}

} // namespace finvora::Ini
