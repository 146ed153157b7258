#pragma once
// Every record of the service client.
#include "service_client/orin_login_records.h"
#include "service_client/orin_request_records.h"
#include "service_client/orin_response_records.h"
#include "service_client/orin_result.h"
