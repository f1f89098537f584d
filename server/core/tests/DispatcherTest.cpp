#include "CallContext.h"
#include "Dispatcher.h"
#include "Error.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

FacadeHandler Returning(int value)
{
    return [value](CallContext&, const QCborArray&) { return QCborArray{value}; };
}

TEST(DispatcherTest, FindsEachOperationByCoClassAndNameExactly)
{
    Dispatcher dispatcher;
    dispatcher.Register("SessionFacade", "Login", Returning(1), TicketCheck::None);
    dispatcher.Register("SessionFacade", "Logout", Returning(2));
    dispatcher.Register("FrameSet", "Login", Returning(3));

    const FacadeOperation* login = dispatcher.Find("SessionFacade", "Login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->ticket, TicketCheck::None);
    const FacadeOperation* logout = dispatcher.Find("SessionFacade", "Logout");
    ASSERT_NE(logout, nullptr);
    EXPECT_EQ(logout->ticket, TicketCheck::Required);
    const FacadeOperation* other = dispatcher.Find("FrameSet", "Login");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->ticket, TicketCheck::Required);

    EXPECT_EQ(dispatcher.Find("SessionFacade", "login"), nullptr);
    EXPECT_EQ(dispatcher.Find("sessionfacade", "Login"), nullptr);
    EXPECT_EQ(dispatcher.Find("SessionFacade", "ChangePassword"), nullptr);
    EXPECT_EQ(dispatcher.Find("FrameSet", "Logout"), nullptr);
}

TEST(DispatcherTest, RefusesASecondRegistrationOfTheSameOperation)
{
    Dispatcher dispatcher;
    dispatcher.Register("SessionFacade", "Login", Returning(1), TicketCheck::None);
    EXPECT_THROW(dispatcher.Register("SessionFacade", "Login", Returning(2)), Exception);
    EXPECT_EQ(dispatcher.Find("SessionFacade", "Login")->ticket, TicketCheck::None);
}

} // namespace
} // namespace qor
