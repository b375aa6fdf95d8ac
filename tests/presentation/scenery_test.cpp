/*
 * Lets animated scenery run on the test world's clock and compares positions, colours and active
 * nodes at chosen moments. The waits add up within a test, so a changed duration shifts all the
 * checks after it. Several tests use the same object twice, by loading a scene again, flying again
 * or switching a node off and on, to show that nothing stale is left from the first use.
 */
#include "presentation/scenery/animation_manager.h"
#include "presentation/scenery/ground.h"
#include "presentation/scenery/motion_path.h"
#include "presentation/scenery/weather_manager.h"
#include "presentation/scenery/weather_reactions.h"
#include "support/world_test.h"

namespace vessimor {
namespace {

class SceneryTest : public WorldTest {
protected:
    SpriteRenderer& Picture() const { return AddSprite(Root(), "picture", "theme/white"); }
    ParticleSystem& Particles() const { return Root().AddChild("particles").Add<ParticleSystem>(Emitter{}); }
};

TEST_F(SceneryTest, AJumpTakesOneCycleAndEndsWhereItBegan) {
    Node& frog = Root().AddChild("frog", {0, 50});
    frog.Add<Spring>();
    auto& jump = frog.Add<Jump>();
    jump.Actor();
    Wait(1.2F);
    EXPECT_NEAR(frog.LocalPosition().y, 60, 0.6);
    // Now 1.75 seconds after the start and still playing; at 1.8 the cycle is over. The last
    // second lets the spring come to rest at 50.
    Wait(0.55F);
    EXPECT_TRUE(jump.IsPlay());
    Wait(0.05F);
    EXPECT_FALSE(jump.IsPlay());
    Wait(1);
    EXPECT_NEAR(frog.LocalPosition().y, 50, 0.01);
}

TEST_F(SceneryTest, ASceneThatIsLoadedAgainLendsItsNewEffects) {
    const Template ripple{"ripple", [](Node& node) {
                              node.Add<SpriteRenderer>("theme/white");
                              node.Add<UITweener>(UITweener::Motion{});
                              node.Add<MyTweenerActor>().IsPublicObj = true;
                          }};
    // The builder runs at each LoadScene and holds ripple by reference, so ripple has to live
    // through both visits.
    world.AddScene({"pond", [&ripple](Node& scene) {
                        scene.Add<AnimationManager>().EarlyEffectActors = {ripple};
                        scene.AddChild("duck").Add<Dounce>().EffectName = "ripple";
                    }});
    for (int visit = 0; visit < 2; ++visit) {
        world.LoadScene("pond");
        Step(2);
        // Looked up anew on each visit, as loading builds the scene again. The duck then has to
        // get its ripple from the new AnimationManager, not from that of the first visit.
        Node& duck = *Root().Find("duck");
        duck.Get<Dounce>().Actor();
        Wait(2.5F);
        ASSERT_NE(duck.Find("ripple"), nullptr);
        EXPECT_TRUE(duck.Find("ripple")->Get<MyTweenerActor>().IsPlay());
    }
}

TEST_F(SceneryTest, AFollowerKeepsItsSpeedOverUnevenPointsAndStopsAtTheEnd) {
    struct Case {
        std::vector<Vec3> points;
        float afterOneSecond;
        float atTheEnd;
    };
    // The stretches are 100 and 300 long, so a speed per stretch would show after one second.
    // After five seconds 500 would be covered, but the path ends at 400. The second path has no
    // length, and the follower stays at 7.
    for (const Case& test :
         {Case{{{0, 0, 0}, {100, 0, 0}, {400, 0, 0}}, 100, 400}, Case{{{7, 0, 0}, {7, 0, 0}}, 7, 7}}) {
        Node& bird = Root().AddChild("bird");
        auto& follower = bird.Add<FollowMotionPath>();
        follower.motionPath = Root().Add<MotionPath>(test.points);
        follower.speed = 100;
        Wait(1);
        EXPECT_NEAR(bird.Position().x, test.afterOneSecond, 1);
        Wait(4);
        EXPECT_NEAR(bird.Position().x, test.atTheEnd, 0.01);
    }
}

TEST_F(SceneryTest, TheSkyComesRoundAndTheDoorsComeBack) {
    // Kept inactive until all its fields are filled, so that the manager does not start without
    // its sprites.
    Node& node = Root().AddInactiveChild("weather");
    auto& weather = node.Add<WeatherManager>();
    weather.Weather = WeatherType::MORNING;
    for (auto* layer : {&weather.MorningSky, &weather.DinnerSky, &weather.NightSky, &weather.MountainSprite,
                        &weather.NightCloudSprite}) {
        *layer = Picture();
    }
    weather.LightSprite = {Picture(), Picture(), Picture()};
    weather.LightEffect = {Particles(), Particles(), Particles()};
    weather.DoorEffect = Particles();
    weather.VisitPos = Root().AddChild("top", {0, 80});
    weather.DoorObj = {Root().AddChild("door", {0, 20})};
    node.SetActive(true);

    // The checks fall at 35, 57, 140 and 230 seconds. The door first stands at the height of
    // VisitPos, 80, then back at its own 20; night follows, and by the last check the sky has come
    // round.
    Wait(35);
    EXPECT_EQ(weather.DoorObj[0]->Position().y, 80);
    Wait(22);
    EXPECT_EQ(weather.DoorObj[0]->Position().y, 20);
    Wait(83);
    EXPECT_EQ(weather.Weather, WeatherType::NIGHT);
    EXPECT_EQ(weather.LightSprite[2]->GetNode().Scale(), Vec2(0.7F, 1));
    Wait(90);
    EXPECT_EQ(weather.MountainSprite->GetColor(), kWhite);
    EXPECT_FALSE(weather.NightSky->GetNode().IsActive());
    EXPECT_FALSE(weather.LightSprite[2]->GetNode().IsActive());
}

TEST_F(SceneryTest, ABatEndsAFlightThatIsShorterThanItsLast) {
    auto& bat = Root().AddChild("bat").Add<BatAnim>(Root(), "");
    int landings = 0;
    bat.FlyBat({{{1, 0}}, {{2, 0}}}, [&landings] { ++landings; });
    Wait(3);
    // No time passes before the checks. With one leg after a flight of two, the call reports its
    // landing at once and leaves the bat at 2 instead of taking it to 9.
    bat.FlyBat({{{9, 0}}}, [&landings] { ++landings; });
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(bat.GetNode().Position().x, 2);
}

TEST_F(SceneryTest, LavaSwitchedOffMidCycleStartsAfresh) {
    Node& pool = Root().AddInactiveChild("pool");
    auto& lava = pool.Add<csEffLava>();
    lava.LavaUps = {pool.AddChild("blob")};
    lava.LavaBubbles = {pool.AddChild("bubble")};
    pool.SetActive(true);
    Wait(0.8F);
    pool.SetActive(false);
    pool.SetActive(true);
    Wait(0.8F);
    // The bubble comes between 0.8 and 1.1 seconds after switching on. Had the first 0.8 seconds
    // counted too, it would be visible by now.
    EXPECT_FALSE(lava.LavaBubbles[0]->IsActive());
    Wait(0.3F);
    EXPECT_TRUE(lava.LavaBubbles[0]->IsActive());
}

} // namespace
} // namespace vessimor
