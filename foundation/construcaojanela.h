#pragma once
#include <QString>
#include <initializer_list>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace finvora {

/// Small builders that the windows laid out in code share: named controls, captions that name
/// their field, buttons that Enter never presses, tab chains.
namespace construcao {

/// A control of type W owned by `pai`, with `nome` as its objectName.
template <class W> W *novo(QWidget *pai, const QString &nome)
{
    auto *w = new W(pai);
    w->setObjectName(nome);
    return w;
}

template <class W> W *novo(QWidget *pai, const char *nome)
{
    return novo<W>(pai, QString::fromLatin1(nome));
}

/// A caption whose buddy is `campo`, so that assistive technology names the field by it; `nome`,
/// when given, becomes its objectName.
QLabel *rotulo(QWidget *pai, const QString &texto, QWidget *campo, const char *nome = nullptr);

/// A button that is never the default one: Enter in a field does not press it.
QPushButton *botao(QWidget *pai, const char *nome, const QString &texto);

/// A text box whose hint (when not empty) is both its tool tip and its accessible description.
QLineEdit *caixa(QWidget *pai, const char *nome, const QString &dica);

/// Adds to `coluna` a caption naming `campo`, then the field under it.
void campoRotulado(QWidget *pai, QBoxLayout *coluna, const QString &texto, QWidget *campo);

/// Tab goes through the controls in the order given.
void ordemTab(std::initializer_list<QWidget *> ordem);

} // namespace construcao

} // namespace finvora
