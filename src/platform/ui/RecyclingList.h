#pragma once

#include "platform/scene/Template.h"
#include "platform/ui/ScrollView.h"

namespace Platform {

class RecyclingList;

/// What a recycling list asks about its rows.
class RecyclingListSource {
public:
    virtual int RowCount() const = 0;
    virtual float RowHeight(int row) const = 0;
    /// Takes a view with `list.TakeRowView(...)`, fills it for that row and gives its object.
    virtual GameObject& RowView(RecyclingList& list, int row) = 0;

protected:
    ~RecyclingListSource() = default;
};

/// A vertical scroll view that has views only for the rows in sight, and reuses them as they leave it.
class RecyclingList : public ScrollView {
public:
    static void Describe(Fields<RecyclingList>& fields);

    /// Nothing is shown until `Reload`. The source is let go when it is destroyed.
    template <class Source>
    void SetSource(Source& value)
    {
        source = &value;
        sourceOwner = value;
    }

    /// Asks for all the rows again and goes back to the top.
    void Reload();

    /// A view that is no longer in sight, or else a new one. All the rows of a list come from one template.
    template <class T>
    T& TakeRowView(const TemplateOf<T>& rowTemplate)
    {
        GameObject* spare = TakeSpare();
        return spare ? *spare->GetComponent<T>() : *rowTemplate.Instantiate(Content());
    }

private:
    struct ShownRow {
        int row;
        Ref<GameObject> view;
    };

    void LateUpdate() override;
    void ShowRowsInSight();
    void Show(int row);
    /// Puts away the views of all rows but those from `first` up to `end`.
    void RecycleOutside(int first, int end);
    GameObject* TakeSpare();

    /// Above the first row and below the last.
    float padding = 0;

    RecyclingListSource* source = nullptr;
    Ref<Owner> sourceOwner;
    /// From the content's top to the top of each row, and then to the bottom of the last.
    std::vector<float> rowTops;
    std::vector<ShownRow> shown;
    std::vector<Ref<GameObject>> spares;
};

} // namespace Platform
