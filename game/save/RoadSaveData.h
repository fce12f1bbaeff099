#pragma once
// One built road of a continent's save record: its grade (1 when built) and the UniqueIDs of its two
// cities, City1 being the city the road starts from.
namespace game {

struct RoadSaveData {
    int Grade = 0;
    int City1 = 0;
    int City2 = 0;

    RoadSaveData() = default;
    RoadSaveData(int grade, int city1, int city2) : Grade(grade), City1(city1), City2(city2) {}

    bool operator==(const RoadSaveData&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("Grade", Grade);
        v("City1", City1);
        v("City2", City2);
    }
};

} // namespace game
