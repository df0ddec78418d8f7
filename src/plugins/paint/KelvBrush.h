#ifndef KELVBRUSH_H
#define KELVBRUSH_H

#include <QIcon>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

// A brush tip: a square table of coverage values, diameter + 2 cells on a side, that the
// dab painter samples for every pixel of a dab. Round tips are computed from a diameter
// and a hardness; image tips come from PNG files named "<name>-<diameter>.png".
//
// Cell values 0 to 1 are coverage; a negative value is outside the tip (a new table is
// filled with the byte 0xC0, about -6.02 a cell, and image tips write -1 where the file
// is fully transparent). Tips do not change after they are made.
class KelvBrush
{
public:
    // Kinds of tip; round ones are every value up to RoundKinds.
    enum Type { RoundHard = 0, RoundSoft = 1, RoundKinds = 2, Image = 3 };

    // Image tips larger than this are refused by name, before their file is read: no
    // tool paints larger.
    static constexpr int kLargestImageDiameter = 999;

    // An image tip of that diameter whose cells all read as outside.
    KelvBrush(int diameter, float hardness);
    ~KelvBrush();

    KelvBrush(const KelvBrush &) = delete;
    KelvBrush &operator=(const KelvBrush &) = delete;

    int getDiameter() const { return m_diameter; }
    int getNativeDiameter() const { return m_nativeDiameter; }
    int getSize() const { return m_size; }
    float *getMask() const { return m_mask.get(); }
    float getHardness() const { return m_hardness; }
    int getType() const { return m_type; }
    bool isRound() const { return m_type <= RoundKinds; }
    QString getName() const { return m_name; }
    QString getFileName() const { return m_fileName; }
    QIcon getIcon() const { return m_icon; }

    void setType(int type) { m_type = type; }
    void setName(const QString &name) { m_name = name; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    void setIcon(const QIcon &icon) { m_icon = icon; }

    // The raw cell; no range check.
    float getValue(int column, int row) const { return m_mask[column + row * m_size]; }
    // The four cells from (column, row) on, weighted by the fractions, clamped to 0..1;
    // 0 where the four cells do not all lie in the table.
    float sampleBilinear(int column, int row, float fx, float fy) const;

    // A round tip of this diameter and the hardness; an image tip returns itself.
    KelvBrush *createWithHardness(float hardness);
    // A new tip of that diameter. Image tips are resampled from their file's pixels, or
    // from their own cells when the file can no longer be read.
    KelvBrush *createWithDiameter(int diameter);

    static KelvBrush *createRoundBrush(int diameter, float hardness);
    // A round tip's coverage by distance from its centre, one entry a quarter pixel.
    static std::vector<double> roundTable(double radius, float hardness);
    // One image tip, or null when the file does not load, its name states no diameter
    // from 1 to kLargestImageDiameter, or it is not exactly diameter + 2 pixels wide.
    static KelvBrush *loadImageBrush(const QString &fileName);
    // Appends every loadable "*.png" tip of the folder, in file-name order.
    static void loadImageBrushes(QVector<KelvBrush *> &list, const QString &folder);

private:
    KelvBrush *resampled(int diameter) const;
    static int diameterInFileName(const QString &fileName);

    int m_diameter = 0;
    int m_nativeDiameter = 0;
    int m_size = 0;
    QString m_name;
    QString m_fileName;
    std::unique_ptr<float[]> m_mask;
    int m_type = Image;
    QIcon m_icon;
    float m_hardness = 1.0f;
};

Q_DECLARE_METATYPE(KelvBrush *)

#endif // KELVBRUSH_H
