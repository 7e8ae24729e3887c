#pragma once

#include <QString>

// Mixin for widgets whose style-sheet class changes while the program runs.
// A user derives from its toolkit widget first and from IClassName second,
// and declares
//     Q_PROPERTY(QString class READ className WRITE setClassName)
// so that the style-sheet engine reads the class through className().
class IClassName
{
public:
    virtual QString className() const;
    virtual void setClassName(const QString &name);

protected:
    // Not deleted through this type: the widget that mixes it in owns it.
    ~IClassName() = default;

private:
    QString m_className;
};
